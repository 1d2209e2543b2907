#pragma once

#include "platform/core/Event.h"

class SceneObject;

namespace NubbinUI::LoadoutManager {

/// One orb of a loadout, and how many of it.
class LoadoutOrbData {
public:
    static constexpr int MOST = 99;

    LoadoutOrbData(Ref<SceneObject> orb, int amount) : orbPrefab(orb), _amount(amount) {}

    int Amount() const { return _amount; }
    void SetAmount(int amount) {
        _amount = amount;
        OnAmountChanged(amount);
    }

    Event<int> OnAmountChanged;
    Ref<SceneObject> orbPrefab;

private:
    int _amount;
};

/// The loadout screen, the orb editor and its entries all see the same counts.
using LoadoutOrbs = std::vector<std::shared_ptr<LoadoutOrbData>>;

}  // namespace NubbinUI::LoadoutManager
