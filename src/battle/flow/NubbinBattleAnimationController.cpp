/*
 * Turns a performed attack or a thrown bomb into an animation trigger, and later into a release
 * event. Each trigger starts a watchdog, and whichever comes first, the clip's report or the
 * timeout, raises OnFirePoint or OnLobPoint. The events are static, so listeners hear them from
 * any instance.
 */
#include "battle/flow/NubbinBattleAnimationController.h"

#include "battle/attacks/AttackManager.h"
#include "battle/flow/BattleController.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"

void NubbinBattleAnimationController::Describe(Fields<NubbinBattleAnimationController>& fields) {
    using Self = NubbinBattleAnimationController;
    fields.Add("_animator", &Self::_animator)
        .Method("AttackPointReached", &Self::AttackPointReached)
        .Method("LobPointReached", &Self::LobPointReached);
}
REGISTER_TYPE(NubbinBattleAnimationController);

void NubbinBattleAnimationController::OnActivated() {
    if (!_animator) _animator = Get<Animator>();
    Listen(Battle::Attacks::AttackManager::OnAttackPerformed, &NubbinBattleAnimationController::DoAttackAnimation);
    Listen(BattleController::OnBombThrown, &NubbinBattleAnimationController::DoLobAnimation);
}

void NubbinBattleAnimationController::DoAttackAnimation(const std::string& trigger) {
    _animator->Trigger(trigger);
    // An older watchdog must not outlive its attack. With attacks at 0 and 0.5 seconds, the first
    // would run out at 1.1 and release the second attack only 0.6 seconds in.
    Stop(_firePointWatchdog);
    _firePointWatchdog = Run(WatchForFirePoint());
}

void NubbinBattleAnimationController::DoLobAnimation() {
    _animator->Trigger("lob");
    Stop(_lobPointWatchdog);
    _lobPointWatchdog = Run(WatchForLobPoint());
}

void NubbinBattleAnimationController::AttackPointReached() {
    // Stopping the watchdog before raising the event keeps one release from being told twice, once
    // by the clip and once by the timeout.
    Stop(_firePointWatchdog);
    OnFirePoint();
}

void NubbinBattleAnimationController::LobPointReached() {
    Stop(_lobPointWatchdog);
    OnLobPoint();
}

Routine NubbinBattleAnimationController::WatchForFirePoint() {
    co_await Seconds(ANIMATION_TIMEOUT_TIME);
    Log::Warning("Animation Event for Attack Animation wasn't called, calling it");
    OnFirePoint();
}

Routine NubbinBattleAnimationController::WatchForLobPoint() {
    co_await Seconds(ANIMATION_TIMEOUT_TIME);
    OnLobPoint();
}
