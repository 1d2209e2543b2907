#pragma once

#include "platform/scene/Component.h"

class Text;
namespace Scenarios::Shop {
class ShopManager;
}

namespace NubbinUI {

/// The shop's offer to take one orb out of the deck, for a price, once a visit.
class RemoveOrbButton : public Component {
public:
    static void Describe(Fields<RemoveOrbButton>& fields);

    void Initialize(Ref<Scenarios::Shop::ShopManager> shopManager, int removeOrbCost);
    /// The deck view has removed the chosen orb.
    void OrbRemoved();
    void DisablePurchase();
    bool CanBeBought() const { return _enabled && !_used; }

    Ref<Text> removeOrbText, removeOrbCostText;
    Color removeOrbTextAffordableColor, removeOrbTextUnaffordableColor;

private:
    void OnActivated() override;

    void ShowOrbRemoval();
    void ValidateButtonActive();
    void Allow(bool allowed);

    Ref<Scenarios::Shop::ShopManager> _shopManager;
    int _removeOrbCost = 0;
    bool _used = false;
    /// It can be paid for, and the shop is open.
    bool _enabled = false;
};

}  // namespace NubbinUI
