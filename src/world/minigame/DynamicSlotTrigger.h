#pragma once

#include "platform/physics/ContactListener.h"

class BoxCollider;
class Sprite;
class SpriteRenderer;
namespace Nubbin::PegMinigame {
class Reward;
}

/// A slot of the minigame, which shows its prize or the room that it leads to.
class DynamicSlotTrigger : public Component, public ContactListener {
public:
    using Prize = std::shared_ptr<const Nubbin::PegMinigame::Reward>;

    static void Describe(Fields<DynamicSlotTrigger>& fields);

    /// The prize may be null.
    void Initialize(int slotIndex, float width, Prize prize);
    void SetSprite(Ref<Sprite> sprite, Color color, Vec3 scale);
    void DisableTooltips();

    /// With the slot's index.
    Event<int> onSlotTriggerActivated;
    Ref<SpriteRenderer> iconSpriteRenderer;
    Ref<BoxCollider> col;
    /// Guides orbs into the trigger. It is authored for a trigger one unit wide.
    Ref<SceneObject> funnel;

private:
    void OnDeactivated() override { onSlotTriggerActivated.Clear(); }
    void OnTriggerEntered(Collider& other) override;

    int index = 0;
    Prize reward;
    bool _shouldDisplayTooltip = true;
};

/// Fades the sprites below it in as it appears, and out on request.
class FadeInOut : public Component {
public:
    static void Describe(Fields<FadeInOut>& fields);

    /// With `disable`, the object is switched off at the end.
    void FadeOut(bool disable);

    float FadeTime = 0.4f;

private:
    void OnActivated() override { Fade(0, 1); }
    void Fade(float from, float to) const;
};
