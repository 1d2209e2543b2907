/*
 * Launches a copy of one of two shot templates and turns the hits it reports into damage. Fire
 * fixes the damage and subscribes OnEnemyHit, which hurts each enemy, reduces the damage left on
 * an overflowing shot and calls Finish after the last hit. Finish tells the AttackManager and
 * destroys the orb; OnDeactivated then clears away the shot and runs the post-attack operations.
 */
#include "battle/attacks/ProjectileAttack.h"

#include "battle/attacks/AttackBehaviours.h"
#include "battle/attacks/AttackManager.h"
#include "battle/attacks/ShotBehavior.h"
#include "battle/enemies/Enemy.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/PachinkoBall.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "run/relics/RelicManager.h"

namespace Battle::Attacks {

using AttackBehaviours::ReverseAttack;
using Enemies::Enemy;
using Relics::RelicEffect;

namespace {
Ref<ShotBehavior> ShotOf(Ref<SceneObject> prefab) { return prefab ? prefab->Get<ShotBehavior>() : nullptr; }
}  // namespace

void ProjectileAttack::Describe(Fields<ProjectileAttack>& fields) {
    fields.Base<Attack>()
        .Add("_shotPrefab", &ProjectileAttack::_shotPrefab)
        .Add("_criticalShotPrefab", &ProjectileAttack::_criticalShotPrefab);
}
REGISTER_TYPE(ProjectileAttack);

void ProjectileAttack::Initialize(Vec2 playerPosition, const AttackContext& context) {
    Attack::Initialize(playerPosition, context);
    // Checked early so that a faulty template shows up in the log before the orb is fired. Only
    // the first faulty one is named.
    if (!ShotOf(_shotPrefab)) {
        Log::Error("ProjectileAttack::Initialize(): The Fireball template of {} has no ShotBehavior", Path());
    } else if (!ShotOf(_criticalShotPrefab)) {
        Log::Error("ProjectileAttack::Initialize(): The Ice Spike template of {} has no ShotBehavior", Path());
    }
}

void ProjectileAttack::Fire(Ref<Enemy> target, const ShotTally& shot) {
    _checkForPostAttackOperations = true;
    _hitDamage = GetDamage(shot);

    // A critical shot that deals no damage uses the regular template, and whiffs below.
    const auto original = ShotOf(shot.IsCritical() && _hitDamage > 0 ? _criticalShotPrefab : _shotPrefab);
    if (!original) {
        Log::Warning(
            "ProjectileAttack::Fire(): Somehow we got called after the shot itself has been destroyed, due to a "
            "dangling delegate call");
        // Goes through the usual hit handler without an enemy, so the AttackManager hears that the
        // attack is over and doesn't wait for a shot that was never made.
        OnEnemyHit(nullptr, nullptr, true);
        return;
    }

    _shot = Instantiate(original, {.position = Vec3(LaunchPoint(target, *original, shot.IsCritical()), 0)});
    _shot->Initialize(this, _context.attackManager->SfxAudioSource(), _context.relicManager);
    // Subscribed before the shot is set going, so that no hit can come too early to be heard.
    _shot->OnShotHit.Add(this, &ProjectileAttack::OnEnemyHit);
    if (_hitDamage > 0) {
        _shot->Fire(shot.Hits(), target);
    } else {
        _shot->Whiff();
    }
}

Vec2 ProjectileAttack::LaunchPoint(Ref<Enemy> target, const ShotBehavior& shot, bool isCritical) const {
    Vec2 point = _playerPosition;
    const auto reverse = Get<ReverseAttack>();
    if (reverse && (isCritical || !reverse->onlyOnCrit)) point.x += ReverseAttack::RIGHT_FIRING_X_OFFSET;

    // The relic comes last in the condition, so its use is attempted only for a flying target and
    // a shot that can aim up.
    if (target && target->HasType(Enemy::EnemyType::Flying) && shot.canAimUp() &&
        _context.relicManager->AttemptUseRelic(RelicEffect::FLYING_HORIZONTAL_PIERCE)) {
        point.y = target->Object().Position().y;
    }
    return point;
}

void ProjectileAttack::OnEnemyHit(Ref<Enemy> enemy, Ref<ShotBehavior> shot, bool attackFinished) {
    if (!enemy) {
        _context.attackManager->AttackAnimationEnded();
        return;
    }

    // Read before the damage is dealt, because CarryOver needs the health that the shot had to get
    // through.
    const float healthBefore = enemy->CurrentHealth;
    const float damageMod = GetDamageMod(enemy->projectileAttackDamageMod);
    enemy->DamageWithTypeMods(_hitDamage, damageMod);
    AffectEnemy(enemy);
    // An overflowing shot with nothing left ends here, even if it reported that more hits would
    // follow.
    if (shot->isOverflowShot() && !CarryOver(*shot, healthBefore, damageMod)) attackFinished = true;
    FinishHit(enemy);
    if (attackFinished) Finish();
}

bool ProjectileAttack::CarryOver(ShotBehavior& shot, float enemyHealth, float damageMod) {
    if (damageMod == 0) {
        _hitDamage = 0;
    } else {
        // A resistant enemy uses up more of the shot. With 50 damage left, an enemy with 10 health
        // and a modifier of 0.5 takes 20 and leaves 30; at a modifier of 1 or more it takes just
        // its 10 health. A modifier of 0 stops the shot altogether.
        _hitDamage -= damageMod > 0 && damageMod < 1 ? enemyHealth / damageMod : enemyHealth;
    }

    if (_hitDamage <= 0) {
        shot.DisableShot();
        return false;
    }
    if (!shot.isNaturalOverflow()) _context.relicManager->AttemptUseRelic(RelicEffect::NORMAL_ATTACKS_OVERFLOW);
    return true;
}

void ProjectileAttack::Finish() {
    _context.attackManager->AttackAnimationEnded();
    if (const auto ball = Get<PachinkoBall>()) ball->DestroyMultiballs();
    Object().Destroy();
}

void ProjectileAttack::OnDeactivated() {
    if (_shot) _shot->Object().Destroy();
    // Fire raises this flag, so an orb that was never fired runs no operations, and a second
    // deactivation doesn't repeat them.
    if (!std::exchange(_checkForPostAttackOperations, false)) return;

    const auto statuses = _context.playerStatusEffectController;
    if (!statuses || !statuses->IsActiveAndEnabled()) return;  // the scene is being left
    for (const auto& operation : Object().GetAll<Interfaces::PostAttackOperation>()) {
        operation->HandleAttackFinished(statuses);
    }
}

}  // namespace Battle::Attacks
