/*
 * Holds the board's clips as fields and offers two lookups over them: one chooses by peg type, the
 * other draws from the coin list. The bomb clips have no lookup.
 */
#pragma once

#include "board/pegs/Peg.h"
#include "platform/content/Asset.h"

class AudioClip;

/// The sounds of the board.
class PegSfx : public Asset {
public:
    static void Describe(Fields<PegSfx>& fields);

    Ref<AudioClip> GetAudioClip(Peg::PegType type) const;
    Ref<AudioClip> GetCoinCollectedClip() const;

    Ref<AudioClip> RegularPegSfx;
    Ref<AudioClip> CritPegSfx;
    Ref<AudioClip> ResetPegSfx;
    Ref<AudioClip> BouncerSfx;
    Ref<AudioClip> BombBeforeExplosionSfx;
    Ref<AudioClip> BombExplosionSfx;
    std::vector<Ref<AudioClip>> CoinCollectedClips;
};
