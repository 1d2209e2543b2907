#pragma once

#include "board/pegs/Peg.h"

class AudioClip;
class AudioSource;
class BattleController;
class PegSfx;

namespace Audio {

/// Plays the sounds of the board. The note of a popped peg rises with each hit of the shot.
class PegAudioManager : public Component {
public:
    static void Describe(Fields<PegAudioManager>& fields);

    float CalculatePitch() const;

private:
    void OnActivated() override;

    void OnPegDestroyed(Peg::PegType type);
    void OnCoinCollected();
    void OnCritActivated();
    void PlayWallBounce(float volume);
    void PlayBombExplosion();

    Ref<PegSfx> _pegSfx;
    Ref<AudioClip> _wallbounceSfx, _bombExplosionSfx;
    float _pegAudioPitchUpAmount = 0.1f;
    float _pitchMax = 2.5f;
    Ref<AudioSource> _pegAudioSource, _sfxAudioSource;
    Ref<BattleController> _battleController;
    /// Stands in for the shot's hits on a board without a battle.
    int localPegCount = 0;
};

}  // namespace Audio
