/*
 * Turns board events into sounds for as long as the component is active. Popped pegs have a source
 * of their own because their pitch changes with the number of hits; everything else plays on
 * `_sfxAudioSource`, whose pitch is left alone. The hit count comes from the battle, or from a
 * local counter where there is none.
 */
#include "frontend/audio/PegAudioManager.h"

#include "battle/attacks/BombLob.h"
#include "battle/flow/BattleController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"
#include "platform/audio/AudioSource.h"
#include "run/data/PegSfx.h"

namespace Audio {

void PegAudioManager::Describe(Fields<PegAudioManager>& fields) {
    using Self = PegAudioManager;
    fields.Add("_pegSfx", &Self::_pegSfx)
        .Add("_wallbounceSfx", &Self::_wallbounceSfx)
        .Add("_bombExplosionSfx", &Self::_bombExplosionSfx)
        .Add("_pegAudioPitchUpAmount", &Self::_pegAudioPitchUpAmount)
        .Add("_pitchMax", &Self::_pitchMax)
        .Add("_pegAudioSource", &Self::_pegAudioSource)
        .Add("_sfxAudioSource", &Self::_sfxAudioSource)
        .Add("_battleController", &Self::_battleController);
}
REGISTER_TYPE(PegAudioManager);

void PegAudioManager::OnActivated() {
    // A controller set in the scene data is kept. If the parents hold none either, the reference
    // stays empty, and that is what selects the local count.
    if (!_battleController) _battleController = GetInParents<BattleController>();
    Listen(Peg::OnPegAudioRequest, &PegAudioManager::OnPegDestroyed);
    Listen(Battle::PegBehaviour::PegCoinOverlay::OnCoinCollected, &PegAudioManager::OnCoinCollected);
    Listen(PachinkoBall::OnPachinkoWallBounceAudio, &PegAudioManager::PlayWallBounce);
    Listen(Battle::Attacks::BombLob::OnBombExplosionPoint, &PegAudioManager::PlayBombExplosion);
    Listen(BattleController::onCriticalHitActivated, &PegAudioManager::OnCritActivated);
}

void PegAudioManager::OnPegDestroyed(Peg::PegType type) {
    using enum Peg::PegType;
    // Raised before the pitch is worked out, so the first peg already sounds one step higher.
    // Requests of each type count, even those that play nothing below.
    if (!_battleController) ++localPegCount;
    if (type == REGULAR || type == DELAYED_DEATH) {
        _pegAudioSource->pitch = CalculatePitch();
        _pegAudioSource->PlayOneShot(_pegSfx->GetAudioClip(type));
    } else if (type == RESET || type == BOUNCER) {
        // These two keep a constant pitch. Types not named here make no sound in this method; the
        // critical hit's sound comes from `OnCritActivated`.
        _sfxAudioSource->PlayOneShot(_pegSfx->GetAudioClip(type));
    }
}

float PegAudioManager::CalculatePitch() const {
    const int hits = _battleController ? _battleController->NumPegsHit() : localPegCount;
    // With the default step of 0.1, 5 hits give a pitch of 1.5, and from 15 hits on it stays at
    // the default limit of 2.5.
    return Math::Clamp(1 + _pegAudioPitchUpAmount * static_cast<float>(hits), 1.0f, _pitchMax);
}

void PegAudioManager::OnCoinCollected() { _sfxAudioSource->PlayOneShot(_pegSfx->GetCoinCollectedClip()); }

void PegAudioManager::OnCritActivated() { _sfxAudioSource->PlayOneShot(_pegSfx->GetAudioClip(Peg::PegType::CRIT)); }

void PegAudioManager::PlayWallBounce(float volume) { _sfxAudioSource->PlayOneShot(_wallbounceSfx, volume); }

void PegAudioManager::PlayBombExplosion() { _sfxAudioSource->PlayOneShot(_bombExplosionSfx); }

}  // namespace Audio
