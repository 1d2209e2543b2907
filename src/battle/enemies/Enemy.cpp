/*
 * Holds what enemies have in common: their setup, health bar, target marker, contact with other
 * colliders and waiting for animations. OnCreated gathers the parts on the object; Initialize then
 * supplies the shared managers and the health, and after that announces the enemy through
 * OnEnemySpawned. Routines that play a clip wait on flags such as _animationHasFinished, which
 * OnUpdate also sets when a state has played through. OnDeactivated raises that flag and clears
 * CurrentlyActing, so that nothing keeps waiting for an enemy that has gone.
 */
#include "battle/enemies/Enemy.h"

#include "battle/attacks/ShotBehavior.h"
#include "battle/enemies/Projectile.h"
#include "battle/enemies/StationaryEnemy.h"
#include "battle/enemies/StatusEffectImmunity.h"
#include "battle/flow/OneShotAnimation.h"
#include "battle/flow/TargetingUI.h"
#include "battle/spawning/EnemyManager.h"
#include "battle/statuses/StatusEffectIconManager.h"
#include "common/Locators.h"
#include "hud/bars/FloatingText.h"
#include "hud/bars/UpdateSlider.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "run/data/EnemyAttack.h"
#include "run/data/EnemySfx.h"
#include "run/health/ScreenShaker.h"
#include "run/ladder/DedoruzurManager.h"

namespace Battle::Enemies {
namespace {

constexpr float BOSS_BAR_FADE_TIME = 1;
/// This bar lies where the coming enemies are listed.
constexpr int BOSS_BAR_OVER_PREVIEW = 1;
constexpr float LOCKED_MARKER_SHAKE_TIME = 0.18f;
constexpr float REFLECTED_SHARE_PER_INTENSITY = 0.01f;

}  // namespace

void Enemy::Describe(Fields<Enemy>& fields) {
    fields.Add("_dedoruzurManager", &Enemy::_dedoruzurManager)
        .Add("enemyTypes", &Enemy::enemyTypes)
        .Add("StartingHealth", &Enemy::StartingHealth)
        .Add("StartingHealthFirstDedoruzur", &Enemy::StartingHealthFirstDedoruzur)
        .Add("DamagePerMeleeAttack", &Enemy::DamagePerMeleeAttack)
        .Add("DamagePerRangedAttack", &Enemy::DamagePerRangedAttack)
        .Add("brambleDamage", &Enemy::brambleDamage)
        .Add("projectileAttackDamageMod", &Enemy::projectileAttackDamageMod)
        .Add("spellAttackDamageMod", &Enemy::spellAttackDamageMod)
        .Add("bombDamageMod", &Enemy::bombDamageMod)
        .Add("_statusEffectImmunities", &Enemy::_statusEffectImmunities)
        .Add("_meleeAppliedStatusEffects", &Enemy::_meleeAppliedStatusEffects)
        .Add("_enemyAttack", &Enemy::_enemyAttack)
        .Add("AttackRange", &Enemy::AttackRange)
        .Add("AttackChargeLength", &Enemy::AttackChargeLength)
        .Add("currentChargeTime", &Enemy::currentChargeTime)
        .Add("destroyAfterAttack", &Enemy::destroyAfterAttack)
        .Add("IsOnlyRanged", &Enemy::IsOnlyRanged)
        .Add("RangeOverMelee", &Enemy::RangeOverMelee)
        .Add("useRangedAttackForMelee", &Enemy::useRangedAttackForMelee)
        .Add("Projectile", &Enemy::Projectile)
        .Add("ProjectileStartOffset", &Enemy::ProjectileStartOffset)
        .Add("defaultMovement", &Enemy::defaultMovement)
        .Add("MaxMovement", &Enemy::MaxMovement)
        .Add("IsFlying", &Enemy::IsFlying)
        .Add("FreeMovement", &Enemy::FreeMovement)
        .Add("targetLock", &Enemy::targetLock)
        .Add("targetByDefault", &Enemy::targetByDefault)
        .Add("untargetable", &Enemy::untargetable)
        .Add("ignoreAutoTarget", &Enemy::ignoreAutoTarget)
        .Add("ignoreForVictoryCheck", &Enemy::ignoreForVictoryCheck)
        .Add("HealthBarObj", &Enemy::HealthBarObj)
        .Add("BossHealthBarIndex", &Enemy::BossHealthBarIndex)
        .Add("_bossHealthBarOverrideIcon", &Enemy::_bossHealthBarOverrideIcon)
        .Add("_bossHealthBarOverrideColor", &Enemy::_bossHealthBarOverrideColor)
        .Add("_healthText", &Enemy::_healthText)
        .Add("_healTextColor", &Enemy::_healTextColor)
        .Add("_vineAnimation", &Enemy::_vineAnimation)
        .Add("_enemySfx", &Enemy::_enemySfx)
        .Add("DefaultInfoSprite", &Enemy::DefaultInfoSprite)
        .Add("screenShakeDurationMin", &Enemy::screenShakeDurationMin)
        .Add("screenShakeDurationMax", &Enemy::screenShakeDurationMax)
        .Add("screenShakeIntensityBase", &Enemy::screenShakeIntensityBase)
        .Add("screenShakeIntensityMax", &Enemy::screenShakeIntensityMax)
        .Add("screenShakeIntensityReference", &Enemy::screenShakeIntensityReference)
        .Method("AnimationHasFinished", &Enemy::AnimationHasFinished)
        .Method("MeleeAttackMadeContact", &Enemy::MeleeAttackMadeContact)
        .Method("PlayOverkillFeedback", &Enemy::PlayOverkillFeedback);
}
REGISTER_TYPE(Enemy);
REGISTER_TYPE(EnemySubcomponent);
REGISTER_TYPE(StationaryEnemy);
REGISTER_TYPE(SuperSapperBoss);

void Enemy::OnLoaded() {
    // A sprite that is already set wins; the figure's own is the fallback.
    if (const auto figure = Get<SpriteRenderer>(); figure && !DefaultInfoSprite) DefaultInfoSprite = figure->sprite;
}

void Enemy::OnCreated() {
    _anim = Get<Animator>();
    _audioSource = Get<AudioSource>();
    _enemyUICanvas = GetInChildren<Canvas>();
    // The marker may be switched off at this moment, and a search among active children would miss
    // it. Its resting place is noted now, before any shake can move it.
    _targetingUI = GetInChildren<TargetingUI>(Search::INCLUDE_INACTIVE);
    if (_targetingUI) _targetingUIInitialPosition = _targetingUI->Object().LocalPosition();
    _floatingText = GetInChildren<FloatingText>(Search::INCLUDE_INACTIVE);
    _statusEffectUI = GetInChildren<Battle::StatusEffects::StatusEffectIconManager>(Search::INCLUDE_INACTIVE);
    if (const auto heal = GetInChildren<NubbinUtils::Locators::HealAnimLocator>(Search::INCLUDE_INACTIVE)) {
        _healAnim = heal->Object();
    }
}

void Enemy::OnActivated() {
    Listen(OnAllEnemiesBuffed, &Enemy::AddDamageBuff);
    // Heal is virtual, so a broadcast heal that reaches a BarricadeEnemy ends in its empty
    // override and changes nothing.
    Listen(OnEnemiesHealed, &Enemy::Heal);
    Listen(OnAllEnemiesDamaged, &Enemy::SimpleDamage);
}

void Enemy::OnFirstRun() {
    // An enemy set up with a charge of 2 asks for 3 here, while one that starts at 0 is left
    // alone.
    if (currentChargeTime > 0) SetCharge(currentChargeTime + 1);
}

void Enemy::OnUpdate() {
    // This also covers clips that send no finishing event. The flag is only ever raised here, so
    // whoever waits for a new clip must lower it first. A looping state counts as finished after
    // its first round.
    if (_anim && !_anim->IsInTransition() && _anim->NormalizedTime() >= 1) _animationHasFinished = true;
}

// The enemy's routines end here, so whatever waits for one of them is let go.
void Enemy::OnDeactivated() {
    CurrentlyActing = false;
    // The loop that follows takes the front entry each time, so SettleProjectile has to remove
    // that entry or the loop would not end.
    CleanupHasFinished = true;
    while (!_inflightProjectiles.empty()) SettleProjectile(_inflightProjectiles.front(), false);
    _animationHasFinished = true;
    _cbOnDamagedAnimationEnd(this);
}

void Enemy::Initialize(Ref<StatusEffectData> statusEffectData, Ref<EnemyManager> enemyManager,
                       Ref<Relics::RelicManager> relicManager) {
    _statusEffectData = statusEffectData;
    _enemyManager = enemyManager;
    _relicManager = relicManager;
    // An enemy with a bar of its own keeps it. Claiming a boss bar can fail and leave HealthBarObj
    // empty, which is why the next line tests it again.
    if (!HealthBarObj) ClaimBossHealthBar();
    if (HealthBarObj) HealthBarBarSprite = HealthBarObj->GetInChildren<UpdateSlider>();
    if (_statusEffectUI) _statusEffectUI->EffectData = statusEffectData;
    // Health is set before OnEnemySpawned and UpdateHealthBar, so that listeners and the bar find
    // the rolled value and not an unset one.
    CurrentHealth = _maxHealth = RollMaxHealth();
    ToggleTargetedUI(false);
    if (_anim) _anim->Trigger("arrive");

    OnEnemySpawned(this);
    UpdateHealthBar();
    SetHealthAnim();
}

void Enemy::ClaimBossHealthBar() {
    const auto strip = Scenes::FindWithTag("BossHealthBar");
    const auto bars =
        strip ? strip->GetAllInChildren<CanvasGroup>(Search::INCLUDE_INACTIVE) : std::vector<Ref<CanvasGroup>>{};
    // An index above 0 names a fixed bar; otherwise the enemy takes the one at
    // currentBossIconIndex. Without a strip in the scene the list is empty, so an index of 0 or
    // more ends in the error below.
    const int index = BossHealthBarIndex > 0 ? BossHealthBarIndex : currentBossIconIndex;
    if (index >= std::ssize(bars)) {
        Log::Error("{} has no health bar, and there is no boss bar {}", Path(), index);
        return;
    }

    HealthBarObj = bars[index]->Object();
    Tweens::Fade(bars[index], 1, BOSS_BAR_FADE_TIME);
    _healthText = HealthBarObj->GetInChildren<Text>();
    if (_bossHealthBarOverrideIcon) {
        // Overriding the icon requires a bar that contains the icon locator with an Image beside
        // it, as neither is tested for.
        const auto icon = HealthBarObj->GetInChildren<NubbinUtils::Locators::BossHealthBarIconLocator>()->Get<Image>();
        icon->sprite = _bossHealthBarOverrideIcon;
        icon->color = _bossHealthBarOverrideColor;
    }
    if (BossHealthBarIndex != BOSS_BAR_OVER_PREVIEW) return;
    if (const auto preview = Scenes::Find<NubbinUtils::Locators::UpcomingEnemyViewLocator>()) {
        preview->Object().SetActive(false);
    }
}

Ref<Enemy> Enemy::Summon(Ref<SceneObject> prefab, Vec3 position) const {
    const auto enemy = Instantiate(prefab, {.position = position})->GetInChildren<Enemy>();
    // The newcomer shares its summoner's managers and is initialized before it is returned, so the
    // caller gets it with health and bar already set up. The prefab must carry an Enemy on itself
    // or on a child.
    enemy->Initialize(_statusEffectData, _enemyManager, _relicManager);
    return enemy;
}

void Enemy::SetFlying(bool flying) {
    constexpr int FLAG = static_cast<int>(EnemyType::Flying);
    const int types = static_cast<int>(enemyTypes);
    // The flag in enemyTypes and the IsFlying field say the same thing and are changed together
    // here. Only the one bit is touched: if the flag were 4, landing would turn types 5 into 1 and
    // keep the other type.
    enemyTypes = static_cast<EnemyType>(flying ? types | FLAG : types & ~FLAG);
    IsFlying = flying;
}

// The three checks are independent, so one collider can set off several of them. The hazard comes
// first, and an enemy that dies from it no longer reflects a shot, though its thorns still work.
void Enemy::OnTriggerEntered(Collider& other) {
    if (const auto hazard = other.Get<DamagesEnemyOnTrigger>()) {
        Damage(hazard->Damage());
        if (IsDead() && _anim) _anim->SetBool("ballista_hit", true);
    }

    const int thorns = GetEffectIntensity(StatusEffectType::Thorned);
    if (const auto passer = other.Get<Enemy>(); passer && thorns > 0) passer->Damage(thorns * brambleDamage);

    const int reflect = GetEffectIntensity(StatusEffectType::Reflect);
    if (const auto shot = other.Get<Battle::Attacks::ShotBehavior>(); shot && reflect > 0 && !IsDead()) {
        // Each point of intensity returns one percent, rounded down: a shot of 25 against an
        // intensity of 10 gives 2.5 and sends back 2.
        const float damage = std::floor(shot->shotDamage() * reflect * REFLECTED_SHARE_PER_INTENSITY);
        Run(SimpleProjectileAttack(PlayerPosition(), damage, {}));
    }
}

Vec3 Enemy::GetCenterPosition() const { return {Get<SpriteRenderer>()->WorldBounds().Center(), Object().Position().z}; }

Color Enemy::DefaultInfoSpriteColor() const { return Get<SpriteRenderer>()->color; }

bool Enemy::screenShakeBlocked() const {
    const auto camera = Camera::Main();
    const auto shaker = camera ? camera->Get<ScreenShaker>() : nullptr;
    // A missing camera or shaker counts as not blocked, so ShakeCamera has to test for the camera
    // itself.
    return shaker && shaker->blocked;
}

void Enemy::ShakeCamera(Vec2 strength, float seconds) const {
    const auto camera = Camera::Main();
    if (camera && !screenShakeBlocked()) Tweens::Shake(camera->Object(), strength, seconds);
}

void Enemy::ToggleTargetedUI(bool on) {
    if (_targetingUI) _targetingUI->SetTargeting(on);
    // The targeted enemy's canvas is raised to 1, above those of other enemies that were set to 0
    // here.
    if (_enemyUICanvas) _enemyUICanvas->sortingOrder = on ? 1 : 0;
}

void Enemy::ShakeLockedTargetUI() {
    // Ends a shake that is still running before starting another. Since the new one may begin with
    // the marker off its place, it finishes by restoring the position noted in OnCreated, so
    // shifts do not add up. The marker must exist, unlike in ToggleTargetedUI.
    Tweens::Stop(_targetingUI->Object());
    Tweens::Shake(_targetingUI->Object(), {1, 0}, LOCKED_MARKER_SHAKE_TIME)
        ->Then(this, &Enemy::ResetLockedTargetUIPosition);
}

void Enemy::ResetLockedTargetUIPosition() { _targetingUI->Object().SetLocalPosition(_targetingUIInitialPosition); }

void Enemy::FadeOutCanvas(float fadeDuration) {
    if (const auto group = GetInChildren<CanvasGroup>()) Tweens::Fade(group, 0, fadeDuration);
}

void Enemy::PlayAnimation(std::string_view trigger) {
    // Without an animator or such a trigger the clip counts as finished at once, so a routine that
    // waits for it goes straight on. Otherwise the flag is lowered before the trigger is set.
    _animationHasFinished = !_anim || !_anim->HasParameter(trigger);
    if (!_animationHasFinished) _anim->Trigger(trigger);
}

// Waits until the flag is raised, a flinch begins (if cutByFlinch is set) or the timeout runs out.
// A flag that is already up ends the wait without a single frame, so callers must lower it
// beforehand. The pointer is read on every frame and must stay valid for the whole wait.
Routine Enemy::AwaitClipEvent(const bool* hasCome, bool cutByFlinch) {
    // Comparing a running count notices even a flinch that began and ended between two checks.
    const int flinches = _damagedAnimationsBegun;
    for (float waited = 0; !*hasCome; waited += Time::Delta()) {
        if (cutByFlinch && _damagedAnimationsBegun != flinches) co_return;
        if (waited >= DEATH_ANIM_TIMEOUT) {
            Log::Warning("Enemy {} animation event timed out after {}s", Object().Name(), waited);
            co_return;
        }
        co_await EndOfFrame();
    }
}

Routine Enemy::AwaitWithinState(bool* hasCome) {
    // The frame's delay gives a trigger that was just set time to take effect, so that StateLength
    // is not read too early. Lowering the flag afterwards drops a finish left over from the state
    // before. Unlike AwaitClipEvent, this wait is bounded by the length of the state: at 1.2
    // seconds it gives up, without a warning, once more than that has passed.
    co_await EndOfFrame();
    *hasCome = false;
    const float length = _anim->StateLength();
    for (float waited = 0; !*hasCome && waited <= length; waited += Time::Delta()) co_await EndOfFrame();
}

Routine Enemy::AwaitAnimationAnew() {
    // This method is not a coroutine itself, so the flag is lowered at the moment of the call and
    // not when the returned routine first gets to run.
    _animationHasFinished = false;
    return AwaitClipEvent(&_animationHasFinished);
}

void Enemy::PlaySound(Ref<AudioClip> clip, float volume) const {
    // An enemy without an audio source simply stays silent.
    if (_audioSource) _audioSource->PlayOneShot(clip, volume);
}

void Enemy::PlayMeleeSound() const {
    if (_enemySfx) PlaySound(_enemySfx->MeleeAttackClip);
}

}  // namespace Battle::Enemies
