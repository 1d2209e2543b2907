#pragma once

#include "platform/content/Call.h"
#include "platform/scene/Component.h"

class AttackSfx;
class AudioSource;

/// The effect of a spell. Its animation calls `AnimationHit` and then `AnimationEnd`.
class SpellBehavior : public Component {
public:
    static void Describe(Fields<SpellBehavior>& fields);

    void Initialize(Ref<AudioSource> audioSource) { _sfxAudioSource = audioSource; }
    void AnimationHit();
    void AnimationEnd();

    Event<> OnSpellHit;
    Event<> OnSpellEnded;
    Ref<::AttackSfx> AttackSfx;

private:
    void OnActivated() override;

    Ref<AudioSource> _sfxAudioSource;
};

namespace Battle::Attacks {

/// The signal thrown into the air ahead of a volley of spears.
class PhalanxLob : public Component {
public:
    static void Describe(Fields<PhalanxLob>& fields);

    /// Called by its animation.
    void OnMaxPointReached() { maxPointReached(); }

    BoundEvent<> maxPointReached;
};

/// A volley of spears that waits, with its animator off, until its signal has reached its highest point.
class PhalanxSpellBehavior : public SpellBehavior {
public:
    static void Describe(Fields<PhalanxSpellBehavior>& fields);

    Ref<SceneObject> phalanxLobPrefab;

private:
    void OnActivated() override;
    void SpawnSpears();
};

/// Opens a second portal, beside the player, when its spell appears.
class OfferingPortalAnimation : public Component {
public:
    static void Describe(Fields<OfferingPortalAnimation>& fields);

    Ref<SceneObject> offeringPortalPrefab;

private:
    void OnActivated() override;
};

}  // namespace Battle::Attacks
