/*
 * Plays out an enemy's turn: it gathers buffs, tries to leave its slot, and strikes, shoots, buffs
 * or heals. Attack only decides and starts a routine; the routine triggers a clip, waits for it,
 * and then lets the effect land. CurrentlyActing is the shared sign that something is under way,
 * raised by attacks and vines and lowered by EndAction, which can also report the completed turn.
 * Shots in flight are kept in a list and hold back victory until SettleProjectile has dealt with
 * them.
 */
#include "battle/enemies/Enemy.h"
#include "battle/enemies/Projectile.h"
#include "battle/enemies/ShieldPegBehaviours.h"
#include "battle/flow/OneShotAnimation.h"
#include "battle/spawning/EnemyManager.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "common/ListExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "run/data/EnemyAttack.h"
#include "run/data/EnemySfx.h"
#include "run/relics/RelicManager.h"

namespace Battle::Enemies {
namespace {

using Behaviours::BuffAlliesBehaviour;
using Behaviours::HealAlliesBehaviour;

constexpr StatusEffect BLINDNESS_FOR_HITTING{StatusEffectType::Blind, 10};

}  // namespace

void Enemy::PreMoveTurnAction() {
    if (const auto mirror = Get<Behaviours::EnemyReflectProjectile>()) {
        ApplyStatusEffect({StatusEffectType::Reflect, mirror->reflectIncrease});
    }
    if (const auto gainer = Get<EnemyBehaviours::GainBulwarkBasedOnShieldPegs>())
        gainer->ApplyBulwarkBasedOnShieldPegs();
}

void Enemy::EndAction(bool endTurn) {
    // The flag falls before the event, so listeners already find the enemy idle.
    CurrentlyActing = false;
    if (endTurn) OnEnemyTurnCompleted();
}

// Moving

bool Enemy::CanMove() const { return !HasEffect(StatusEffectType::Thorned) && !IsStunned(); }

bool Enemy::Move(Vec3 position, int) {
    if (!CanMove()) return false;
    Object().SetPosition(position);
    return true;
}

bool Enemy::TryLeaveSlot() {
    if (HasEffect(StatusEffectType::Thorned)) PlayThornedAnimation();
    return CanMove();
}

void Enemy::PlayThornedAnimation() {
    // Leaves before the flag is raised: without vines, OnVinesAnimationEnded would not come to
    // lower it.
    if (!_vineAnimation) return;
    if (VinesHoldTurn()) CurrentlyActing = true;
    // The vines may still be showing from a moment ago.
    _vineAnimation->OnAnimationEnded.RemoveAll(this);
    _vineAnimation->OnAnimationEnded.Add(this, &Enemy::OnVinesAnimationEnded);
    _vineAnimation->Object().SetActive(true);
    _vineAnimation->Play();
}

void Enemy::OnVinesAnimationEnded() {
    _vineAnimation->OnAnimationEnded.RemoveAll(this);
    _vineAnimation->Object().SetActive(false);
    if (VinesHoldTurn()) EndAction(true);
}

// Attacking

void Enemy::Attack(int range, Vec3 targetPos) {
    if (!CanAttack()) return;
    ++_numAttacks;
    if (AttackChargeLength > 0) {
        // With an AttackChargeLength of 2 the charge goes from 0 to 1, from 1 to 2, and then back
        // to 0. The first two turns return early and the third attacks.
        SetCharge(IsCharged() ? 0 : currentChargeTime + 1);
        if (currentChargeTime > 0) return;
    }
    // Comes after the charge and before the usual choice, so an action whose conditions are met
    // replaces melee and shot alike.
    if (TakeAlternateAction(targetPos)) return;

    if (range == 1 && !IsOnlyRanged && !useRangedAttackForMelee) {
        Run(MeleeAttack());
    } else if (HasUseForRangedTurn(range)) {
        Run(RangedAttack(targetPos, OWN_DAMAGE, {}, ""));
    }
}

void Enemy::SetCharge(int turns) {
    currentChargeTime = turns;
    _anim->SetBool(CHARGE_ANIMATION_STATE, turns > 0);
    _anim->SetInt(CHARGE_COUNT_ANIMATION_STATE, turns);
}

bool Enemy::TakeAlternateAction(Vec3 targetPos) {
    for (const auto& action : Object().GetAll<EnemyBehaviours::AlternateEnemyAction>()) {
        if (!action->ConditionsMet()) continue;
        Run(action->TakeAction(targetPos));
        return true;
    }
    return false;
}

bool Enemy::HasUseForRangedTurn(int range) const {
    // The reach tested is that of `_enemyAttack`, not the enemy's own field of the same name: 3
    // covers ranges 1 to 3. A buffer passes at any distance, a healer on that ground only while
    // someone is damaged.
    return Has<BuffAlliesBehaviour>() || (Has<HealAlliesBehaviour>() && _enemyManager->NumDamagedEnemies() > 0) ||
           _enemyAttack->AttackRange >= range || IsOnlyRanged;
}

Vec3 Enemy::PlayerPosition() const { return {_enemyManager->playerPosition(), 0}; }

void Enemy::HitPlayer(float damage) { OnEnemyAttack(damage, this, PlayerHealthController::DamageSource::ENEMY_ATTACK); }

void Enemy::AfflictPlayer(const std::vector<StatusEffect>& effects) {
    if (!effects.empty()) Battle::StatusEffects::PlayerStatusEffectController::OnStatusEffectsAdded(effects);
}

Routine Enemy::MeleeAttack() {
    CurrentlyActing = true;
    _anim->Trigger(_enemyAttack->MeleeAttackTrigger);
    // The blow lands when the clip reports contact or when the state's time is up, so a clip
    // without that report delays the hit but does not lose it.
    co_await AwaitWithinState(&_meleeAttackMadeContact);
    PlayMeleeSound();
    LandMeleeAttack();
    // The death sequence ends the action of an enemy that died of its own blow.
    if (IsDead()) co_return;

    co_await AwaitAnimationAnew();
    if (destroyAfterAttack) Damage(_maxHealth);
    // The same goes for one that has just blown itself up: the battle would sweep it away in mid-fall.
    if (!IsDead()) EndAction(true);
    OnMeleeAttackFinished();
}

void Enemy::LandMeleeAttack() {
    if (!Has<Enemies::StatusEffects::MeleeAttackImmuneToBlind>() && MissFromBlind()) {
        // A miss is still reported, as an attack of 0, but brings neither statuses nor blindness
        // in return.
        HitPlayer(0);
        return;
    }
    HitPlayer(DamagePerMeleeAttack + GetDamageBuff());
    AfflictPlayer(_meleeAppliedStatusEffects);
    if (_relicManager->AttemptUseRelic(Relics::RelicEffect::BLIND_WHEN_HIT)) ApplyStatusEffect(BLINDNESS_FOR_HITTING);
}

Routine Enemy::RangedAttack(Vec3 targetPos, float damage, Ref<SceneObject> projectileOverride,
                            std::string animTriggerOverride) {
    // A flinch or the vines may still be running, and either could lower the flag under this
    // routine. It waits up to three seconds, then goes ahead regardless.
    for (float waited = 0; CurrentlyActing && waited < DEATH_ANIM_TIMEOUT; waited += Time::Delta())
        co_await EndOfFrame();
    if (CurrentlyActing) Log::Warning("RangedAttack: Timed out waiting for CurrentlyActing flag to stop");
    CurrentlyActing = true;

    const auto buffer = Get<BuffAlliesBehaviour>();
    const auto healer = Get<HealAlliesBehaviour>();
    // Both limits are strict: with numAlliesRequired at 1 the roster must hold at least two.
    const bool buffs =
        buffer && buffer->CheckForBuff() && std::ssize(_enemyManager->Enemies) > buffer->numAlliesRequired;
    const bool heals = healer && healer->CheckForHeal() &&
                       static_cast<float>(_enemyManager->NumDamagedEnemies()) > healer->numDamagedAlliesRequired;

    // Precedence from the weakest: the attack's own trigger, "heal", the caller's, the buffer's.
    std::string trigger = std::move(animTriggerOverride);
    if (trigger.empty()) trigger = heals ? "heal" : _enemyAttack->RangedAttackAnimation;
    if (buffs && !buffer->animOverride.empty()) trigger = buffer->animOverride;
    _anim->Trigger(trigger);
    co_await AwaitWithinState(&_animationHasFinished);

    if (_enemySfx) PlaySound(buffs || heals ? _enemySfx->GetRandomEnemySpecialClip() : _enemySfx->RangedAttackClip);
    if (buffs) {
        OnAllEnemiesBuffed(buffer->buffAmount);
    } else if (heals) {
        // A healAmount of 10, Strength 4 and a damageBuffHealMod of 0.5 heal 12.
        OnEnemiesHealed(healer->healAmount + GetDamageBuff() * healer->damageBuffHealMod);
    } else {
        co_await SimpleProjectileAttack(targetPos, damage, projectileOverride);
    }
    EndAction(true);
}

Routine Enemy::SimpleProjectileAttack(Vec3 targetPos, float damage, Ref<SceneObject> projectileOverride) {
    const auto projectile = MakeProjectile(projectileOverride ? projectileOverride : Projectile, damage);
    _inflightProjectiles.push_back(projectile);
    // The operation opened here must be resolved once, by SettleProjectile; the list entry tells
    // it that this is still due.
    _enemyManager->CreateVictoryBlockingOperation();
    projectile->Fire(targetPos, ProjectileStartOffset);

    do {
        co_await EndOfFrame();
    } while (projectile && !projectile->HasHitDestination());
    SettleProjectile(projectile, true);
}

Ref<Attacks::Projectile> Enemy::MakeProjectile(Ref<SceneObject> prefab, float damage) const {
    const auto object = Instantiate(prefab, {.position = Object().Position() + ProjectileStartOffset});
    const auto projectile = object->Get<Attacks::Projectile>();
    // OWN_DAMAGE lands here: blindness is rolled at launch, and otherwise 2 plus Strength 3 makes
    // 5. A positive damage from the caller skips both the roll and Strength.
    if (damage <= 0) damage = MissFromBlind() ? 0 : DamagePerRangedAttack + GetDamageBuff();
    projectile->damage = damage;
    if (projectile->applyEnemyColour) object->Get<SpriteRenderer>()->color = DefaultInfoSpriteColor();
    projectile->CheckForStatusScaling(_numAttacks);
    return projectile;
}

/// A projectile that is cut short deals its damage all the same, but none of its statuses.
void Enemy::SettleProjectile(Ref<Attacks::Projectile> projectile, bool hasLanded) {
    // Not in the list means settled already; leaving here keeps the hit and the victory block from
    // being dealt with twice.
    if (!NubbinUtils::ListExtensions::RemoveFirst(_inflightProjectiles, projectile)) return;
    // Nothing lands in a battle that is being unloaded.
    if (!_enemyManager || !_enemyManager->IsActiveAndEnabled()) return;
    if (projectile) {
        HitPlayer(projectile->damage);
        if (hasLanded && projectile->damage > 0) AfflictPlayer(projectile->appliedStatusEffects);
        projectile->Object().Destroy();
    }
    // Reached even when the projectile itself is gone, or victory would stay blocked.
    _enemyManager->ResolveVictoryBlockingOperation();
}

}  // namespace Battle::Enemies
