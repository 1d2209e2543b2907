/*
 * Groups the clips with a threshold held as a reference to a FloatVariable, so several assets can
 * share one number.
 */
#pragma once

#include "platform/content/Asset.h"

class AudioClip;
class FloatVariable;

/// The sounds of an orb's attack.
class AttackSfx : public Asset {
public:
    static void Describe(Fields<AttackSfx>& fields);

    Ref<AudioClip> SlowAttackClip;
    Ref<AudioClip> FastAttackClip;
    Ref<AudioClip> OnHitClip;
    Ref<AudioClip> OnWhiffClip;
    Ref<FloatVariable> ForceSfxThreshold;
};
