#pragma once

#include "platform/content/Asset.h"

class AudioClip;

/// The voice of a family of enemies. A pick from an empty list gives no clip.
class EnemySfx : public Asset {
public:
    static void Describe(Fields<EnemySfx>& fields);

    Ref<AudioClip> GetRandomEnemyDamagedClip() const;
    Ref<AudioClip> GetRandomEnemyDeadClip() const;
    Ref<AudioClip> GetRandomEnemySpecialClip() const;

    std::vector<Ref<AudioClip>> DamagedClip;
    std::vector<Ref<AudioClip>> DeadClips;
    Ref<AudioClip> MeleeAttackClip;
    Ref<AudioClip> RangedAttackClip;
    std::vector<Ref<AudioClip>> SpecialClips;
};
