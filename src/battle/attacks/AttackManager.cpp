/*
 * Runs one attack at a time, from the player's wind-up to the last enemy's reaction. `Attack`
 * stores the target and the shot and asks for the animation; its fire point calls `Fire`, which
 * lets the orb deliver. The attack stays open until the delivery has ended and the waiting list is
 * empty, in whichever order that happens. A timer in `OnUpdate` closes an attack that gets stuck.
 */
#include "battle/attacks/AttackManager.h"

#include "battle/attacks/HealAction.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/NubbinBattleAnimationController.h"
#include "board/pegs/PegManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Battle::Attacks {

void AttackManager::Describe(Fields<AttackManager>& fields) {
    fields.Add("_sfxAudioSource", &AttackManager::_sfxAudioSource);
}
REGISTER_TYPE(AttackManager);

void AttackManager::Initialize(Ref<Attacks::Attack> attack, Ref<EnemyManager> enemyManager, PegManager& pegManager) {
    if (!attack) Log::Error("AttackManager::Initialize(): Attack was null");
    _attack = attack;
    _enemyManager = enemyManager;
    _pegManager = pegManager;
    isHeal = static_cast<bool>(attack.As<HealAction>());
}

float AttackManager::GetCurrentDamage(const ShotTally& shot, bool displayNegative) const {
    // The orb can be gone before its manager, so a missing one counts as 0 damage.
    return _attack ? _attack->GetDamage(shot, displayNegative) : 0;
}

TargetingType AttackManager::GetCurrentAttackTargetingType() const {
    return _attack ? _attack->targetingType : TargetingType::SINGLE;
}

void AttackManager::Attack(Ref<Enemies::Enemy> target, ShotTally shot) {
    // Kept here because the shot is delivered later, when the animation reaches its fire point.
    _currentAttackData = {target, std::move(shot)};
    _isAttacking = true;
    _attackAnimationFinished = false;
    _elapsedTime = 0;
    // Listening has to start before the animation is asked for, or an early fire point would be
    // missed.
    Listen(NubbinBattleAnimationController::OnFirePoint, &AttackManager::Fire);
    OnAttackPerformed(_attack->NubbinAttackAnimationTrigger);
}

void AttackManager::Fire() {
    // The event is shared, so a listener left in place would fire this shot again at the next fire
    // point.
    NubbinBattleAnimationController::OnFirePoint.Remove(this, &AttackManager::Fire);
    if (!_attack) {  // the battle ended during the wind-up, and took the orb with it
        AttackAnimationEnded();
        return;
    }
    const ShotTally& shot = _currentAttackData.Shot;
    _attack->Fire(_currentAttackData.Target, shot);
    // Stored after the delivery, so that damage worked out inside `Fire` still echoes the attack
    // before this one. The right-hand side reads that older value too.
    PreviousAttackDamage = GetCurrentDamage(shot);
    OnFireComplete();
    NumPegsHitThisBattle += shot.Hits();
}

void AttackManager::WaitForEnemyDamageAnimationToEnd(Ref<Enemies::Enemy> enemy) {
    if (!enemy->CurrentlyActing) return;  // it was dead already, or has left the stage, and will never report
    enemy->RegisterOnDamagedAnimationEnd(this, &AttackManager::OnEnemyDamageAnimationEnded);
    _enemiesWaitingForAnimationList.push_back(enemy);
}

void AttackManager::OnEnemyDamageAnimationEnded(Ref<Enemies::Enemy> enemy) {
    enemy->UnregisterOnDamagedAnimationEnd(this, &AttackManager::OnEnemyDamageAnimationEnded);
    const auto entry = std::ranges::find(_enemiesWaitingForAnimationList, enemy);
    if (entry != _enemiesWaitingForAnimationList.end()) _enemiesWaitingForAnimationList.erase(entry);
    EndWhenNothingIsAwaited();
}

void AttackManager::AttackAnimationEnded() {
    _attackAnimationFinished = true;
    EndWhenNothingIsAwaited();
}

void AttackManager::EndWhenNothingIsAwaited() {
    // Called from both sides, since either the delivery or an enemy may be last.
    if (_attackAnimationFinished && _enemiesWaitingForAnimationList.empty()) _isAttacking = false;
}

void AttackManager::OnUpdate() {
    if (!_isAttacking) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime > PANIC_KILL_SWITCH) AbandonAttack();
}

void AttackManager::AbandonAttack() {
    Log::Warning("KILLING STUCK ATTACK. Stuck for {} seconds!", _elapsedTime);
    // The attack may be stuck before its fire point, and a late one must not launch it any more.
    NubbinBattleAnimationController::OnFirePoint.RemoveAll(this);
    // The handler erases from the list, so the loop needs a copy.
    for (const auto& enemy : std::vector(_enemiesWaitingForAnimationList)) OnEnemyDamageAnimationEnded(enemy);
    // With the list emptied, this report closes the attack.
    AttackAnimationEnded();
}

}  // namespace Battle::Attacks
