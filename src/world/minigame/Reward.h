/*
 * Defines what a slot of the minigame can hold: a prize that can be granted, drawn and explained
 * by tooltip, in an orb and a relic form. The minigame manager works through the base class alone,
 * so it grants either kind with the same call.
 */
#pragma once

#include "platform/scene/SceneObject.h"

class DeckManager;
class Sprite;
namespace Relics {
class Relic;
class RelicManager;
}  // namespace Relics

namespace Nubbin::PegMinigame {

/// A prize in one of the minigame's slots.
class Reward {
public:
    // Lets a prize be destroyed correctly through a pointer to the base.
    virtual ~Reward() = default;

    virtual void Grant() const = 0;
    virtual Ref<Sprite> GetSprite() const = 0;
    // White and a scale of 1 leave the sprite as it is; orbs override both, relics neither.
    virtual Color GetSpriteColor() const { return Color::WHITE; }
    virtual Vec3 GetSpriteLocalScale() const { return Vec3(1); }
    virtual void DrawTooltip(Vec2 position) const = 0;
    void DisableTooltip() const;
};

/// An orb for the deck.
class OrbReward : public Reward {
public:
    OrbReward(Ref<SceneObject> orb, Ref<DeckManager> deckManager);

    // The same orb that Grant passes to the deck.
    Ref<SceneObject> Orb() const { return _orb; }

    void Grant() const override;
    Ref<Sprite> GetSprite() const override;
    Color GetSpriteColor() const override;
    Vec3 GetSpriteLocalScale() const override;
    void DrawTooltip(Vec2 position) const override;

private:
    Ref<SceneObject> _orb;
    Ref<DeckManager> _deckManager;
};

/// A relic.
class RelicReward : public Reward {
public:
    // Only stores its arguments, whereas the orb's constructor already uses the orb.
    RelicReward(Ref<Relics::Relic> relic, Ref<Relics::RelicManager> relicManager)
        : _relic(relic), _relicManager(relicManager) {}

    Ref<Relics::Relic> Relic() const { return _relic; }

    void Grant() const override;
    Ref<Sprite> GetSprite() const override;
    void DrawTooltip(Vec2 position) const override;

private:
    Ref<Relics::Relic> _relic;
    Ref<Relics::RelicManager> _relicManager;
};

}  // namespace Nubbin::PegMinigame
