#pragma once

#include "platform/physics/ContactListener.h"

class PachinkoBall;
class SpriteRenderer;
class Text;

/// One of the slots under the board. It may show a multiplier, or be a portal back to the top.
class SlotTrigger : public Component, public ContactListener {
public:
    /// With the index of a slot that an orb has dropped through.
    static inline Event<int> onSlotTriggerActivated;

    static void Describe(Fields<SlotTrigger>& fields);

    float multiplier() const { return _multiplier; }
    /// A negative one makes a burning slot that halves the shot.
    void SetMultiplier(float multiplier);
    void TogglePortal(bool on, Color portalColor);
    void DisablePortal() { TogglePortal(false, Color::WHITE); }

    /// From the left.
    int index = -1;
    Ref<SpriteRenderer> slotGradient;
    Ref<SceneObject> damageFlames;
    Color goodColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color badColor{1, 0, 0, 1};

    static constexpr float DAMAGE_SLOT_MULTIPLIER = 0.5f;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnTriggerEntered(Collider& other) override;

    bool ShouldTeleport(const PachinkoBall& orb);
    void Teleport(PachinkoBall& orb) const;
    void FlashText() const;
    Ref<Text> SlotText() const;

    Color _originalColor;
    float _multiplier = 1;
    bool _isPortal = false;
    int _portalUsageCount = 0;
};
