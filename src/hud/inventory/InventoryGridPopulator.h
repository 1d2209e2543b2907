#pragma once

#include "platform/scene/Component.h"

class Button;
class DeckManager;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class RelicManager;
}

/// Fills its grid with a button for each orb of the deck, whenever it is switched on.
class InventoryGridPopulator : public Component {
public:
    static void Describe(Fields<InventoryGridPopulator>& fields);

    /// None for an empty grid.
    Ref<SceneObject> firstObject() const { return _firstButton; }

    Ref<Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<DeckManager> deckManager;
    Ref<Relics::RelicManager> relicManager;
    Ref<SceneObject> upgradeOptionPrefab;
    int numPerRow = 5;
    /// Leaves out the orbs that have no next level.
    bool onlyShowUpgrades = false;

private:
    void OnActivated() override;
    Ref<Button> CreateButton(Ref<SceneObject> orb, int index);
    void LinkNavigation(const std::vector<Ref<Button>>& buttons) const;

    Ref<SceneObject> _firstButton;
};
