/*
 * Turns hits and heals into lost or won health, and into what the player sees and hears of them.
 * Damage is the way in for hits: it caps the damage, shows the number, spends armour, writes the
 * health through SetHealth and then starts PlayDamagedAnimation. That routine outlives the call:
 * it waits for clip and sound, ends the enemy's action and, if the health is gone, announces the
 * destruction. CurrentHealth therefore drops at once, while OnEnemyDestroyed follows later.
 */
#include "battle/enemies/Enemy.h"
#include "battle/enemies/ShieldPegBehaviours.h"
#include "hud/bars/FloatingText.h"
#include "hud/bars/UpdateSlider.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/EnemySfx.h"
#include "run/health/ScreenShaker.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

namespace Battle::Enemies {
namespace {

using Nubbin::Achievements::AchievementId;
using Nubbin::Achievements::AchievementManager;
using Relics::RelicEffect;

constexpr float RANDOM_HEALTH_FACTOR = 2.5f;
constexpr float TYPE_BONUS_DAMAGE = 10;
constexpr float HUGE_HIT = 9000;
constexpr float SIMPLE_DAMAGE_VOLUME = 0.25f;
constexpr float QUIETEST_HIT = 0.1f;
/// A number grows with the damage from here on, up to the largest scale.
constexpr float DAMAGE_AT_PLAIN_SCALE = 30;
constexpr float LARGEST_NUMBER_SCALE = 3;
constexpr float OVERKILL_SCALE = 2;

// Must run before the hit lands, since `health` has to be what the enemy still had. Damage of 20
// with a modifier of 1.5 is exact against 30 health; damage cap and armour play no part.
void CheckHitAchievements(float damage, float modifier, float health) {
    constexpr float TOLERANCE = 0.01f;
    if (std::abs(damage - 1) < TOLERANCE) AchievementManager::Grant(AchievementId::DEAL_EXACTLY_ONE_DAMAGE);
    if (std::abs(damage * modifier - health) < TOLERANCE) {
        AchievementManager::Grant(AchievementId::DEAL_EXACT_DAMAGE_TO_ENEMY);
    }
    if (damage >= HUGE_HIT) AchievementManager::Grant(AchievementId::DEAL_X_DAMAGE_IN_ONE_SHOT);
}

}  // namespace

float Enemy::RollMaxHealth() const {
    float health = StartingHealth;
    if (!_dedoruzurManager) {
        Log::Error("Enemy with no Dedoruzur Manager assigned! {}", Object().Name());
    } else if (_dedoruzurManager->EnemyShouldUseImprovedHealth(HasType(EnemyType::Boss),
                                                               HasType(EnemyType::Miniboss))) {
        health = StartingHealthFirstDedoruzur;
    }
    if (!_relicManager->RelicEffectActive(RelicEffect::RANDOM_ENEMY_HEALTH)) return health;
    // With a StartingHealth of 100 the roll lies between 1 and 250, and rounding up keeps it a
    // whole number.
    return std::ceil(Random::Range(1.0f, RANDOM_HEALTH_FACTOR * health));
}

// The flat bonuses go in before the modifier, so they are multiplied too: 20 against a slime with
// a modifier of 1.5 becomes (20 + 10) * 1.5 = 45. An enemy that is both slime and plant can draw
// both.
void Enemy::DamageWithTypeMods(float damage, float modifier) {
    if (HasType(EnemyType::Slime) && _relicManager->AttemptUseRelic(RelicEffect::DAMAGE_BONUS_SLIME_FLAT)) {
        damage += TYPE_BONUS_DAMAGE;
    }
    if (HasType(EnemyType::Plant) && _relicManager->AttemptUseRelic(RelicEffect::DAMAGE_BONUS_PLANT_FLAT)) {
        damage += TYPE_BONUS_DAMAGE;
    }
    CheckHitAchievements(damage, modifier, CurrentHealth);
    Damage(damage, true, 1, modifier);
}

void Enemy::SimpleDamage(float damage) { Damage(damage, false, SIMPLE_DAMAGE_VOLUME); }

void Enemy::Damage(float damage, bool screenshake, float audioScale, float damageMod, bool unblockable) {
    if (IsDead()) return;
    if (const auto limit = Get<Behaviours::LimitDamageTaken>()) damage = std::min(damage, limit->damageLimit);
    // Number and shake take the damage before modifier and armour; the number spells the modifier
    // out beside it, as in 20x1.5.
    SpawnFloatingText(damage, Color::WHITE, damageMod);
    if (screenshake) DamageScreenshake(damage);

    damage *= damageMod;
    if (!unblockable) damage = SpendArmour(damage);
    if (damage > 0) {
        // Whole points only: 7.8 takes 7 off the health, though listeners hear 7.8.
        SetHealth(CurrentHealth - std::floor(damage));
        OnEnemyDamaged(this, damage);
    }

    // A fully blocked hit has zero or less left and still sounds, at the floor of 0.1.
    // `audioScale` comes after the clamp, so it can go below that floor.
    const float volume = Math::Clamp(damage / screenShakeIntensityReference, QUIETEST_HIT, 1.0f) * audioScale;
    if (IsActiveAndEnabled()) Run(PlayDamagedAnimation(volume));
}

/// Gives what is left of the damage, which may be less than nothing.
float Enemy::SpendArmour(float damage) {
    const int armour = GetEffectIntensity(StatusEffectType::Bulwark);
    // 30 damage against 12 armour asks for more than there is, which drops the status, and 18 goes
    // on to the health. Against 50 armour, 20 stay on the enemy and the result is -20.
    if (armour >= 1) ReduceEffectIntensity(StatusEffectType::Bulwark, Math::TruncateToInt(damage));
    return damage - static_cast<float>(armour);
}

void Enemy::Heal(float amount) {
    if (IsDead()) return;
    if (_healAnim) _healAnim->SetActive(true);
    SetHealth(CurrentHealth + amount);
    SpawnFloatingText(amount, _healTextColor, 1);
}

void Enemy::SetHealth(float health) {
    // The clamp makes death exactly 0, whatever the overkill, and keeps the fraction for bar and
    // animator between 0 and 1.
    CurrentHealth = Math::Clamp(health, 0.0f, _maxHealth);
    UpdateHealthBar();
    SetHealthAnim();
}

void Enemy::UpdateHealthBar() {
    if (!HealthBarBarSprite) return;
    HealthBarBarSprite->UpdateSize(CurrentHealth / _maxHealth);
    if (_healthText) _healthText->SetText(fmt::format("{}/{}", CurrentHealth, _maxHealth));
}

void Enemy::SetHealthAnim() {
    if (_anim) _anim->SetFloat("health_percent", CurrentHealth / _maxHealth);
}

Ref<FloatingText> Enemy::CopyFloatingText(float scale) const {
    const auto copy = Instantiate(_floatingText, {.parent = _floatingText->Object().Parent()});
    copy->Object().SetLocalScale(copy->Object().LocalScale() * scale);
    copy->Object().SetActive(true);
    return copy;
}

void Enemy::SpawnFloatingText(float damage, Color color, float damageMod) const {
    if (!_floatingText) return;
    // Up to 30 damage the number keeps its plain size, 60 doubles it, and from 90 on it stays at
    // three times.
    const auto number = CopyFloatingText(Math::Clamp(damage / DAMAGE_AT_PLAIN_SCALE, 1.0f, LARGEST_NUMBER_SCALE));
    std::string text = std::to_string(Math::RoundToInt(damage));
    if (damageMod == 1) {
        number->SetColor(color);
    } else {
        text = fmt::format("<style={}>{}x{}</style>", damageMod > 1 ? "enemyBonusDmg" : "enemyNegDmg", text, damageMod);
    }
    number->Activate(text, true);
}

void Enemy::PlayOverkillFeedback() {
    if (_floatingText) CopyFloatingText(OVERKILL_SCALE)->Activate(Strings::Translate("overkill_stun"), true);
}

void Enemy::DamageScreenshake(float damage) const {
    const auto camera = Camera::Main();
    if (!camera || screenShakeBlocked() || Tweens::IsRunning(camera->Object())) return;
    const ShakeProfile profile{screenShakeDurationMin, screenShakeDurationMax, screenShakeIntensityBase,
                               screenShakeIntensityMax, screenShakeIntensityReference};
    profile.Shake(camera->Object(), damage);
}

Routine Enemy::PlayDamagedAnimation(float volume) {
    CurrentlyActing = true;
    if (IsDead()) EffectsOnDeath();
    PlayAnimation(IsDead() ? DEATH_ANIMATION_STATE : DAMAGED_ANIMATION_STATE);
    if (_enemySfx) {
        PlaySound(IsDead() ? _enemySfx->GetRandomEnemyDeadClip() : _enemySfx->GetRandomEnemyDamagedClip(), volume);
    }
    // Cleared before the wait, or the end of an earlier clip would count as the end of this one.
    _animationHasFinished = false;
    int begun = ++_damagedAnimationsBegun;
    co_await EndOfFrame();

    // A hit that lands before the animation ends plays it again from the start, so the wait begins again with it:
    // a flurry of hits is not an animation that never ends.
    float waited = 0;
    for (; !_animationHasFinished && waited < DEATH_ANIM_TIMEOUT; waited += Time::Delta()) {
        // The exchange takes over the latest count and compares it with the one seen before. A new
        // hit 2.5 seconds in thus sets this routine back to zero and grants it three more seconds.
        if (std::exchange(begun, _damagedAnimationsBegun) != _damagedAnimationsBegun) waited = 0;
        co_await NextFrame();
    }
    if (waited >= DEATH_ANIM_TIMEOUT) {
        Log::Warning("Enemy {} death animation timed out after {}s", Object().Name(), waited);
    }
    // The sound shares the same allowance: a clip that ended after 1.2 seconds leaves it at most
    // 1.8, and after a timeout it gets none.
    for (; _audioSource && _audioSource->IsPlaying() && waited < DEATH_ANIM_TIMEOUT; waited += Time::Delta()) {
        co_await NextFrame();
    }

    EndAction(true);
    if (IsDead()) OnEnemyDestroyed(this);
    // An enemy that was switched off for its death has already let its waiters go.
    if (IsActiveAndEnabled()) _cbOnDamagedAnimationEnd(this);
}

void Enemy::EffectsOnDeath() {
    if (const auto legacy = Get<Behaviours::BuffAlliesOnDeath>()) {
        // With a buffAmount of 0 the enemy's own Strength is handed on instead, so Strength 4
        // buffs by 4.
        const int amount = legacy->buffAmount > 0 ? legacy->buffAmount : GetEffectIntensity(StatusEffectType::Strength);
        if (amount > 0) OnAllEnemiesBuffed(amount);
    }
    if (const auto keeper = Get<EnemyBehaviours::CreateOrClaimPegboardShieldPegs>()) keeper->OnEnemyDeath();
}

}  // namespace Battle::Enemies
