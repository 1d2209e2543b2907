#pragma once

#include "platform/scene/Component.h"

class DeckData;
class DeckManager;
class FloatVariable;
class LoadMapData;
class RelicIcon;
class Text;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace NubbinUI::PostBattle {
class UpgradeConfirmationPanel;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

/// The threshold of a run: packs the player's health, orbs and relics, offers one more relic, and sets out for the map.
class GameInit : public Component {
public:
    static void Describe(Fields<GameInit>& fields);

    /// Shows one of the offered relics, to be taken with `AddRelic`.
    void ChooseRelic(int index);
    void AddRelic();
    void SkipRelic();

private:
    void OnFirstRun() override;
    void ResetHealth() const;
    void ContinueRun() const;
    void StartNewRun() const;
    std::vector<Ref<SceneObject>> StartingOrbs() const;
    void OfferRelics();
    void ShowOffer(std::size_t index) const;

    Ref<FloatVariable> playerHealth;
    Ref<FloatVariable> maxPlayerHealth;
    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<DeckManager> _deckManager;
    Ref<Relics::RelicManager> _relicManager;
    /// Stands in until the map has restored a saved deck.
    Ref<DeckData> _initialDeck;
    Ref<LoadMapData> LoadData;

    Ref<SceneObject> _chooseRelicCanvas;
    /// Each lies on the button that chooses it, with its name and its description.
    std::vector<Ref<RelicIcon>> _chooseRelicIcons;
    std::vector<Ref<Text>> _chooseRelicNames;
    std::vector<Ref<Text>> _chooseRelicDescriptions;
    Ref<NubbinUI::PostBattle::UpgradeConfirmationPanel> _upgradeConfirmationPanel;
    float _chooseRelicCanvasFadeInTime = 2;
    float _chooseRelicCanvasFadeOutTime = 1;

    std::vector<Ref<Relics::Relic>> _chosenRelics;
    Ref<Relics::Relic> _chosenRelic;
    bool _relicsAvailable = true;
};
