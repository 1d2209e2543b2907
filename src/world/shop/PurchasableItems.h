/*
 * Defines what the shop needs from anything it sells: a picture, a price, a tooltip, a details
 * panel and the handover to the run. Orbs and relics implement it, and cards and the shop handle
 * them through shared pointers to the constant interface, so an offer doesn't change once it is
 * made. Whether it has been sold is recorded by its holders, not by the offer itself.
 */
#pragma once

#include "platform/scene/SceneObject.h"

class DeckManager;
class Sprite;
namespace NubbinUI::PostBattle {
class UpgradeConfirmationPanel;
}
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

namespace Scenarios::Shop {

/// Something on sale.
class IPurchasableItem {
public:
    using Panel = NubbinUI::PostBattle::UpgradeConfirmationPanel;

    // Virtual, so that an offer can be destroyed through the interface.
    virtual ~IPurchasableItem() = default;
    /// Hands it to the run. Paying is the shop's business.
    virtual void PurchaseItem() const = 0;
    virtual Ref<Sprite> GetPurchasableImage() const = 0;
    // Scale 1 and white leave the picture as it is. Relics keep these defaults, while orbs
    // override both with their own visuals.
    virtual Vec3 GetSpriteLocalScale() const { return Vec3(1); }
    virtual Color GetSpriteColor() const { return Color::WHITE; }
    virtual int GetCost() const = 0;
    virtual void ShowTooltip(Vec2 position, Vec2 offset, bool followMousePosition) const = 0;
    virtual void ShowUpgradeDetailsPanel(Panel& panel) const = 0;

protected:
    // Relies on the virtual GetCost, so the panel shows the same price that the shop charges.
    void ShowCostOn(const Panel& panel) const;
};

/// The offers of one row, in their places; a bought one leaves a null.
using Offers = std::vector<std::shared_ptr<const IPurchasableItem>>;

/// An orb, priced by its rarity.
class PurchasableOrb : public IPurchasableItem {
public:
    PurchasableOrb(Ref<SceneObject> orb, Ref<DeckManager> deckManager, int costMultiplier)
        : _orb(orb), _deckManager(deckManager), _costMultiplier(costMultiplier) {}

    void PurchaseItem() const override;
    Ref<Sprite> GetPurchasableImage() const override;
    Vec3 GetSpriteLocalScale() const override;
    Color GetSpriteColor() const override;
    int GetCost() const override;
    void ShowTooltip(Vec2 position, Vec2 offset, bool followMousePosition) const override;
    void ShowUpgradeDetailsPanel(Panel& panel) const override;

private:
    Ref<SceneObject> _orb;
    Ref<DeckManager> _deckManager;
    // Fixed when the offer is made: a change of the price multiplier during the visit doesn't
    // reprice it.
    int _costMultiplier;
};

/// A relic; all cost the same.
class PurchasableRelic : public IPurchasableItem {
public:
    PurchasableRelic(Ref<Relics::Relic> relic, Ref<Relics::RelicManager> relicManager, int costMultiplier)
        : _relic(relic), _relicManager(relicManager), _costMultiplier(costMultiplier) {}

    void PurchaseItem() const override;
    Ref<Sprite> GetPurchasableImage() const override;
    int GetCost() const override;
    void ShowTooltip(Vec2 position, Vec2 offset, bool followMousePosition) const override;
    void ShowUpgradeDetailsPanel(Panel& panel) const override;

private:
    Ref<Relics::Relic> _relic;
    Ref<Relics::RelicManager> _relicManager;
    int _costMultiplier;
};

}  // namespace Scenarios::Shop
