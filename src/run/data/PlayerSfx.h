#pragma once

#include "platform/content/Asset.h"

class AudioClip;

/// The sounds of the player being struck.
class PlayerSfx : public Asset {
public:
    static void Describe(Fields<PlayerSfx>& fields);

    Ref<AudioClip> PlayerHitSfx;
    Ref<AudioClip> PlayerDodgeSfx;
    Ref<AudioClip> ArmourBlockSfx;
    Ref<AudioClip> ArmourBreakSfx;
};
