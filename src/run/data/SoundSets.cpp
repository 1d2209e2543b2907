/*
 * Describes and registers the sound assets and implements their lookups. The lookups come in two
 * kinds: a random draw from a list, for enemies and coins, and a fixed choice by peg type. They
 * only return a clip; playing it is left to the caller. Clips without a lookup, such as those of
 * AttackSfx, PlayerSfx and UISfx, are read straight from their fields.
 */
#include "common/ListExtensions.h"
#include "platform/audio/AudioClip.h"
#include "run/data/AttackSfx.h"
#include "run/data/EnemySfx.h"
#include "run/data/FloatVariable.h"
#include "run/data/PegSfx.h"
#include "run/data/PlayerSfx.h"
#include "run/data/UISfx.h"

using NubbinUtils::ListExtensions::PickOrNone;

void AttackSfx::Describe(Fields<AttackSfx>& fields) {
    fields.Add("SlowAttackClip", &AttackSfx::SlowAttackClip)
        .Add("FastAttackClip", &AttackSfx::FastAttackClip)
        .Add("OnHitClip", &AttackSfx::OnHitClip)
        .Add("OnWhiffClip", &AttackSfx::OnWhiffClip)
        .Add("ForceSfxThreshold", &AttackSfx::ForceSfxThreshold);
}
REGISTER_TYPE(AttackSfx);

void PlayerSfx::Describe(Fields<PlayerSfx>& fields) {
    fields.Add("PlayerHitSfx", &PlayerSfx::PlayerHitSfx)
        .Add("PlayerDodgeSfx", &PlayerSfx::PlayerDodgeSfx)
        .Add("ArmourBlockSfx", &PlayerSfx::ArmourBlockSfx)
        .Add("ArmourBreakSfx", &PlayerSfx::ArmourBreakSfx);
}
REGISTER_TYPE(PlayerSfx);

void EnemySfx::Describe(Fields<EnemySfx>& fields) {
    fields.Add("DamagedClip", &EnemySfx::DamagedClip)
        .Add("DeadClips", &EnemySfx::DeadClips)
        .Add("MeleeAttackClip", &EnemySfx::MeleeAttackClip)
        .Add("RangedAttackClip", &EnemySfx::RangedAttackClip)
        .Add("SpecialClips", &EnemySfx::SpecialClips);
}
REGISTER_TYPE(EnemySfx);

// DamagedClip is a list in spite of its singular name, so it is drawn from just like DeadClips and
// SpecialClips. An empty list yields no clip, and callers of these three must allow for that.
Ref<AudioClip> EnemySfx::GetRandomEnemyDamagedClip() const { return PickOrNone(DamagedClip); }
Ref<AudioClip> EnemySfx::GetRandomEnemyDeadClip() const { return PickOrNone(DeadClips); }
Ref<AudioClip> EnemySfx::GetRandomEnemySpecialClip() const { return PickOrNone(SpecialClips); }

void PegSfx::Describe(Fields<PegSfx>& fields) {
    fields.Add("RegularPegSfx", &PegSfx::RegularPegSfx)
        .Add("CritPegSfx", &PegSfx::CritPegSfx)
        .Add("ResetPegSfx", &PegSfx::ResetPegSfx)
        .Add("BouncerSfx", &PegSfx::BouncerSfx)
        .Add("BombBeforeExplosionSfx", &PegSfx::BombBeforeExplosionSfx)
        .Add("BombExplosionSfx", &PegSfx::BombExplosionSfx)
        .Add("CoinCollectedClips", &PegSfx::CoinCollectedClips);
}
REGISTER_TYPE(PegSfx);

// Types without a case of their own get the regular sound, so a newly added peg type is not silent
// but sounds like a plain peg. BombBeforeExplosionSfx and BombExplosionSfx are never returned from
// here; code that needs them must use the fields.
Ref<AudioClip> PegSfx::GetAudioClip(Peg::PegType type) const {
    switch (type) {
        case Peg::PegType::CRIT: return CritPegSfx;
        case Peg::PegType::RESET: return ResetPegSfx;
        case Peg::PegType::BOUNCER: return BouncerSfx;
        default: return RegularPegSfx;
    }
}

// A fresh draw on each call, so two coins in a row may sound different; with no clips listed the
// result is empty.
Ref<AudioClip> PegSfx::GetCoinCollectedClip() const { return PickOrNone(CoinCollectedClips); }

namespace Data::Audio {

void UISfx::Describe(Fields<UISfx>& fields) {
    fields.Add("ButtonClickSound", &UISfx::ButtonClickSound)
        .Add("HoverSound", &UISfx::HoverSound)
        .Add("ConfirmButtonClickSound", &UISfx::ConfirmButtonClickSound)
        .Add("BackButtonClickSound", &UISfx::BackButtonClickSound)
        .Add("InvalidSelectionSound", &UISfx::InvalidSelectionSound)
        .Add("WindowOpenSound", &UISfx::WindowOpenSound)
        .Add("WindowCloseSound", &UISfx::WindowCloseSound);
}
// Stands inside the namespace so that the short name UISfx resolves.
REGISTER_TYPE(UISfx);

}  // namespace Data::Audio
