#pragma once

#include "platform/scene/Component.h"

class Button;
class DeckManager;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace NubbinUI::PostBattle {
class UpgradeOption;
}
namespace Relics {
class RelicManager;
}

/// The reward screen's row of orbs for sale.
class PopulateSuggestionOrbs : public Component {
public:
    using Orb = Ref<SceneObject>;

    static void Describe(Fields<PopulateSuggestionOrbs>& fields);

    /// Draws the offers and prices them.
    void Initialize(int basePrice);
    /// The higher levels of an orb cost more than the base price.
    int PriceOf(Orb orb, int basePrice) const;
    void UpdateOrbAdditionCosts(int basePrice) const;
    /// Takes a bought orb off the row, and hands the selection to a neighbour.
    void DisableAddButton(Orb orb) const;

    std::vector<Ref<NubbinUI::PostBattle::UpgradeOption>> addOrbButtons;
    /// The first of these that shows lies below every offer, for the keys and the pad.
    std::vector<Ref<Button>> potentialDownButtons;
    Ref<Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<DeckManager> deckManager;
    Ref<Relics::RelicManager> relicManager;

private:
    void GenerateAddableOrbs();
    int CountOffers() const;
    void LinkOffers() const;
    Orb DrawOrb(const std::vector<Orb>& alreadyDrawn) const;
};
