#pragma once

#include "platform/scene/Component.h"
#include "run/relics/RelicRarity.h"

class CanvasGroup;
class Image;
class NavOnlyController;
namespace Data {
class MapDataBattle;
}
namespace Data::Scenarios {
class MapDataScenario;
}
namespace Map {
class MapController;
}
namespace NubbinUI {
class InventoryViewController;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics
namespace Scenarios {
class TextScenarioInteractions;
}

namespace Tarvo::Scenarios {

/// The room of a text scenario: it runs the conversation, and then the shot that leaves the room. Its public methods
/// are the conversation's hooks.
class DialogueSystemScenario : public Component {
public:
    static inline Event<> OnOrbAccepted;
    static inline Event<> DialogueCurtainRemoved;

    static void Describe(Fields<DialogueSystemScenario>& fields);

    // Leaving

    void LoadRandomBattle();
    void LoadEliteBattle();
    void LoadSpecificBattle(Ref<Data::MapDataBattle> battle);
    void LoadRandomBossBattle();
    void ActivateSecretTunnel();
    /// The way on will be picked by chance, without a shot.
    void SetRandomNav() { _randomNav = true; }
    void StartNavigation();
    void ConversationEnded();

    // Choosing an orb; the deck view reports the choice to the conversation.

    void ChooseOrbForUpgrade();
    void ChooseOrbForUpgradeUnskippable();
    void ChooseOrbForRemoval();
    void ChooseOrbForRemovalUnskippable();
    void ChooseOrbForDuplication();
    void ChooseOrbForDuplicationUnskippable();
    void OrbAccepted() { OnOrbAccepted(); }

    // Relics

    void OfferCommonRelic() { OfferRelic(Relics::RelicRarity::COMMON, 1); }
    void OfferRareRelic() { OfferRelic(Relics::RelicRarity::RARE, 1); }
    void OfferCommonOrRareRelic(float rareChance);
    void OfferRelic(Relics::RelicRarity rarity, int quantity);
    void OfferSpecificRelic(Ref<Relics::Relic> relic);
    void OfferSpecificRelicUnskippable(Ref<Relics::Relic> relic);

    void HideTextCanvas();

    /// These two serve when the room data leaves them open.
    Ref<Data::Scenarios::MapDataScenario> debugMapData;
    Ref<SceneObject> debugPegboardFrame;
    Ref<NubbinUI::InventoryViewController> inventoryView;
    Ref<NavOnlyController> navController;
    Ref<SceneObject> playfieldMouseDetection;
    Ref<SceneObject> ballStartTransform;
    Ref<Image> navCurtain;
    Ref<CanvasGroup> textCanvasGroup;
    Ref<::Scenarios::TextScenarioInteractions> textScenarioInteractions;
    Ref<Relics::RelicManager> relicManager;
    // Seconds.
    float introCurtainFadeTime = 0.65f;
    float curtainFadeTime = 1;

private:
    /// Gives whether the map has loaded a battle.
    using BattleLoader = std::function<bool(Map::MapController&)>;

    void OnCreated() override;
    void OnActivated() override;

    void LoadData();
    void BuildBoard();
    void LeaveForBattle(BattleLoader load, std::string_view warningWithoutMap);
    Routine NavigationDelay();
    void DisableCurtain();
    void HandleDeath();

    Ref<Data::Scenarios::MapDataScenario> _activeMapData;
    /// The room is already being left, so the conversation's end starts no exit.
    bool _navBlock = false;
    bool _randomNav = false;
};

}  // namespace Tarvo::Scenarios
