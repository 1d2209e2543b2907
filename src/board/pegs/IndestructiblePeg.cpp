/*
 * Answers a real orb's contact with the regular peg's sound and the hit feedback, without
 * announcing a hit; resetting, converting and clearing do nothing but log an error.
 */
#include "board/pegs/IndestructiblePeg.h"

#include "board/orbs/PachinkoBall.h"

REGISTER_TYPE(IndestructiblePeg);

void IndestructiblePeg::DoPegCollision(Ref<PachinkoBall> orb, CollisionType) {
    if (IsRealOrb(orb)) PegActivated(true);
}

void IndestructiblePeg::PegActivated(bool playAudio) {
    if (playAudio) OnPegAudioRequest(PegType::REGULAR);
    // The feedback plays even when the sound is left out.
    PlayFeedback();
}

void IndestructiblePeg::Reset(bool) { Log::Error("Cannot reset IndestructiblePegs"); }
void IndestructiblePeg::ConvertPegToType(PegType) { Log::Error("Indestructible peg conversion not allowed!"); }
void IndestructiblePeg::RemoveIfCleared() { Log::Error("RemoveIfCleared() not implemented for Indestructible Pegs"); }
