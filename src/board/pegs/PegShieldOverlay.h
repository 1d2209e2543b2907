#pragma once

#include "platform/scene/Component.h"

class AudioClip;

namespace Battle::PegBehaviour {

/// The shield over a peg, which absorbs activations until it breaks. The prediction's copy keeps its count, drawing
/// nothing, so that the aim line knows which pegs the orb will bounce off.
class PegShieldOverlay : public Component {
public:
    static inline Event<> OnShieldPegDestroyed;

    static void Describe(Fields<PegShieldOverlay>& fields);

    /// Counts one activation; true when it was absorbed.
    bool TestShieldedOnActivated();
    /// Whether `TestShieldedOnActivated` would absorb.
    bool TakesNextHit() const { return hitCount < hitLimit; }
    void BreakShieldPegImmediately();
    void UpdateVisuals();
    void UpdateAlpha(float alpha);

    int hitCount = 0;
    int hitLimit = 4;
    /// An enemy that feeds on shields takes only those that nobody has claimed.
    bool isClaimed = false;

private:
    void OnActivated() override { UpdateVisuals(); }
    void Ring(Ref<AudioClip> sound) const;

    Ref<AudioClip> _hitSound;
    Ref<AudioClip> _breakSound;
};

}  // namespace Battle::PegBehaviour
