#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"
#include "run/health/PlayerHealthController.h"

class Animator;
class AudioClip;
class AudioSource;
class Canvas;
class EnemyAttack;
class EnemyManager;
class EnemySfx;
class FloatingText;
class OneShotAnimation;
class Sprite;
class SpriteRenderer;
class Text;
class UpdateSlider;
namespace Battle {
class StatusEffectImmunity;
}
namespace Battle::StatusEffects {
class StatusEffectData;
class StatusEffectIconManager;
}  // namespace Battle::StatusEffects
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class RelicManager;
}

namespace Battle::Enemies {

namespace Attacks {
class Projectile;
}
class TargetingUI;
using Battle::StatusEffects::StatusEffect;
using Battle::StatusEffects::StatusEffectData;
using Battle::StatusEffects::StatusEffectType;

/// Whatever stands against the player on the stage: its health, its statuses and what it does in its turn. Its topics
/// lie in files of their own: Health, Statuses and Turn.
class Enemy : public Component, public ContactListener {
public:
    /// Flags.
    enum class EnemyType {
        None = 0,
        Slime = 1,
        Plant = 2,
        Humanoid = 4,
        Flying = 8,
        Material = 16,
        Beast = 32,
        Miniboss = 64,
        Boss = 128,
        Eldritch = 256,
        Minion = 512
    };

    static constexpr const char* DAMAGED_ANIMATION_STATE = "damaged";
    static constexpr const char* DEATH_ANIMATION_STATE = "death";
    static constexpr const char* CHARGE_ANIMATION_STATE = "charge";
    static constexpr const char* CHARGE_COUNT_ANIMATION_STATE = "charge_count";
    /// Seconds after which an enemy stops waiting for word from a clip.
    static constexpr float DEATH_ANIM_TIMEOUT = 3;

    static inline Event<Ref<Enemy>> OnEnemySpawned;
    static inline Event<Ref<Enemy>> OnEnemyClicked;
    /// Carries the damage that got past the armour.
    static inline Event<Ref<Enemy>, float> OnEnemyDamaged;
    static inline Event<Ref<Enemy>> OnEnemyDestroyed;
    static inline Event<float, Ref<Enemy>, PlayerHealthController::DamageSource> OnEnemyAttack;
    static inline Event<> OnMeleeAttackFinished;
    // Requests that every active enemy obeys.
    static inline Event<float> OnEnemiesHealed;
    static inline Event<int> OnAllEnemiesBuffed;
    static inline Event<float> OnAllEnemiesDamaged;

    static void Describe(Fields<Enemy>& fields);

    /// Once, right after the enemy is made.
    virtual void Initialize(Ref<StatusEffectData> statusEffectData, Ref<EnemyManager> enemyManager,
                            Ref<Relics::RelicManager> relicManager);
    /// Makes and initialises another enemy for the same battle. It is in no slot yet.
    Ref<Enemy> Summon(Ref<SceneObject> prefab, Vec3 position) const;

    Ref<EnemyManager> enemyManager() const { return _enemyManager; }
    Ref<Relics::RelicManager> relicManager() const { return _relicManager; }
    bool HasType(EnemyType type) const { return (static_cast<int>(enemyTypes) & static_cast<int>(type)) != 0; }
    /// Keeps `IsFlying` and the type flag in step.
    void SetFlying(bool flying);

    // Health

    float maxHealth() const { return _maxHealth; }
    bool IsDead() const { return CurrentHealth <= 0; }
    virtual bool CanBeHealed() const { return true; }
    /// For the player's attacks: relics and achievements have their say first.
    virtual void DamageWithTypeMods(float damage, float modifier = 1);
    virtual void Damage(float damage, bool screenshake = true, float audioScale = 1, float damageMod = 1,
                        bool unblockable = false);
    void SimpleDamage(float damage);
    virtual void Heal(float amount);
    bool WouldDamageKillEnemy(float damage, float damageMod) const { return CurrentHealth < damage * damageMod; }
    void ForceDestruction() { OnEnemyDestroyed(this); }

    // Statuses

    void ApplyStatusEffect(StatusEffect statusEffect, bool allowKnockOnEffects = true);
    void AddDamageBuff(int buffAmount) { ApplyStatusEffect({StatusEffectType::Strength, buffAmount}); }
    void IncrementAllStatusEffects(int amount);
    void IncrementStatusEffectMultiplier(StatusEffectType type, int multiplier);
    void ReduceEffectIntensity(StatusEffectType type, int reduction);
    void RemoveEffect(StatusEffectType type);
    /// The tick of one turn. True when poison did damage.
    bool ResolveStatusEffects();
    bool HasEffect(StatusEffectType type) const { return GetEffectIntensity(type) > 0; }
    std::optional<StatusEffect> GetEffect(StatusEffectType type) const;
    int GetEffectIntensity(StatusEffectType type) const;
    std::vector<StatusEffect> StatusEffects() const { return _statusEffects; }
    float GetDamageBuff() const { return static_cast<float>(GetEffectIntensity(StatusEffectType::Strength)); }
    /// Rolls anew at each call.
    bool MissFromBlind() const;

    // The turn

    void PreMoveTurnAction();
    bool CanMove() const;
    /// True when the enemy takes the slot.
    virtual bool Move(Vec3 position, int slotIndex);
    /// `range` is the enemy's slot index plus 1.
    virtual void Attack(int range, Vec3 targetPos);
    virtual Routine MeleeAttack();
    /// No damage, template or trigger means the enemy's own.
    virtual Routine RangedAttack(Vec3 targetPos, float damage, Ref<SceneObject> projectileOverride,
                                 std::string animTriggerOverride);
    Routine SimpleProjectileAttack(Vec3 targetPos, float damage, Ref<SceneObject> projectileOverride);
    void IncrementAttackCharge(int turns) { currentChargeTime += turns; }
    virtual void EndAction(bool endTurn);
    virtual void DoEndOfTurnCleanup() {}

    // Looks

    Vec3 GetCenterPosition() const;
    Color DefaultInfoSpriteColor() const;
    bool screenShakeBlocked() const;
    virtual void ToggleTargetedUI(bool on);
    void ShakeLockedTargetUI();
    void ResetLockedTargetUIPosition();
    void FadeOutCanvas(float fadeDuration);
    void PlayOverkillFeedback();
    void PlayAnimation(std::string_view trigger);
    void PlaySpawningAnimation() { _cbOnSpawnAnimationEnd(); }
    // Called by the clips.
    void AnimationHasFinished() { _animationHasFinished = true; }
    virtual void MeleeAttackMadeContact() { _meleeAttackMadeContact = true; }

    template <class Owner, class Method>
    void RegisterOnSpawnAnimationEnd(Owner* owner, Method method) {
        _cbOnSpawnAnimationEnd.Add(owner, method);
    }
    template <class Method>
    void UnregisterOnSpawnAnimationEnd(const Entity* owner, Method method) {
        _cbOnSpawnAnimationEnd.Remove(owner, method);
    }
    /// The method hears when the enemy has got over a hit, has died of it, or is switched off.
    template <class Owner, class Method>
    void RegisterOnDamagedAnimationEnd(Owner* owner, Method method) {
        _cbOnDamagedAnimationEnd.Add(owner, method);
    }
    template <class Method>
    void UnregisterOnDamagedAnimationEnd(const Entity* owner, Method method) {
        _cbOnDamagedAnimationEnd.Remove(owner, method);
    }

    Event<> OnEnemyTurnCompleted;
    float CurrentHealth = 100;
    bool CurrentlyActing = false;
    bool CleanupHasFinished = true;
    int currentBossIconIndex = 0;

    EnemyType enemyTypes = EnemyType::None;
    float StartingHealth = 100;
    float StartingHealthFirstDedoruzur = 150;
    float DamagePerMeleeAttack = 5;
    float DamagePerRangedAttack = 2;
    float brambleDamage = 8;
    float projectileAttackDamageMod = 1;
    float spellAttackDamageMod = 1;
    float bombDamageMod = 1;

    /// Within this many slots of the front the enemy may attack instead of moving.
    int AttackRange = 1;
    int AttackChargeLength = 0;
    int currentChargeTime = 0;
    bool destroyAfterAttack = false;
    bool IsOnlyRanged = false;
    /// Shoots even when no ally stands in front.
    bool RangeOverMelee = false;
    bool useRangedAttackForMelee = false;
    Ref<SceneObject> Projectile;
    Vec3 ProjectileStartOffset{0, 0, 0};

    int defaultMovement = 1;
    int MaxMovement = 2;
    bool IsFlying = false;
    bool FreeMovement = false;

    bool targetLock = false;
    bool targetByDefault = false;
    bool untargetable = false;
    bool ignoreAutoTarget = false;
    bool ignoreForVictoryCheck = false;

    /// Without one, the enemy claims a boss bar.
    Ref<SceneObject> HealthBarObj;
    /// 0 leaves the choice of the boss bar to the roster.
    int BossHealthBarIndex = 0;
    Ref<UpdateSlider> HealthBarBarSprite;
    /// For the list of coming enemies; the figure itself unless another is given.
    Ref<Sprite> DefaultInfoSprite;
    float screenShakeDurationMin = 0.7f;
    float screenShakeDurationMax = 1.1f;
    float screenShakeIntensityBase = 1;
    float screenShakeIntensityMax = 2.5f;
    float screenShakeIntensityReference = 350;

protected:
    /// In place of a damage: the enemy's own ranged damage.
    static constexpr float OWN_DAMAGE = -1;

    void OnCreated() override;
    void OnActivated() override;
    void OnFirstRun() override;
    void OnDeactivated() override;

    bool IsStunned() const { return HasEffect(StatusEffectType::Stunned); }
    bool CanAttack() const { return !IsStunned() && !IsDead() && _enemyAttack; }
    /// False when thorns or a stun hold the enemy in its slot; the thorns show themselves.
    bool TryLeaveSlot();
    void PlayThornedAnimation();
    /// Whether the turn waits for the vines.
    virtual bool VinesHoldTurn() const { return true; }
    void OnVinesAnimationEnded();
    bool IsCharged() const { return currentChargeTime >= AttackChargeLength; }
    void SetCharge(int turns);
    void HitPlayer(float damage);
    static void AfflictPlayer(const std::vector<StatusEffect>& effects);
    Vec3 PlayerPosition() const;

    /// Waits for a flag of this enemy that a clip sets, but no longer than `DEATH_ANIM_TIMEOUT`.
    /// With `cutByFlinch`, a flinch that begins meanwhile ends the wait too, since it cuts the clip short.
    Routine AwaitClipEvent(const bool* hasCome, bool cutByFlinch = false);
    /// Lets the state that was just triggered begin, clears the flag, and waits for it until that state's time is up.
    Routine AwaitWithinState(bool* hasCome);
    Routine AwaitAnimationAnew();
    void PlaySound(Ref<AudioClip> clip, float volume = 1) const;
    void PlayMeleeSound() const;
    void ShakeCamera(Vec2 strength, float seconds) const;

    Ref<Animator> _anim;
    Ref<EnemyAttack> _enemyAttack;
    Ref<EnemySfx> _enemySfx;
    std::vector<StatusEffect> _meleeAppliedStatusEffects;
    Ref<TargetingUI> _targetingUI;
    bool _animationHasFinished = true;
    /// Damaged and death animations begun so far; each new one starts the others' waits over.
    int _damagedAnimationsBegun = 0;

private:
    void OnLoaded() override;
    void OnUpdate() override;
    void OnTriggerEntered(Collider& other) override;
    int ContactRank() const override { return -1; }
    void ClaimBossHealthBar();

    // Health
    float RollMaxHealth() const;
    void SetHealth(float health);
    float SpendArmour(float damage);
    void UpdateHealthBar();
    void SetHealthAnim();
    Ref<FloatingText> CopyFloatingText(float scale) const;
    void SpawnFloatingText(float damage, Color color, float damageMod) const;
    void DamageScreenshake(float damage) const;
    Routine PlayDamagedAnimation(float volume);
    void EffectsOnDeath();

    // Statuses
    StatusEffect* FindEffect(StatusEffectType type);
    void CheckForKnockOnEffects(StatusEffect applied);
    static void CheckForPoisonAchievement(StatusEffect entry);
    void CheckForBrambledAchievement(int intensity);
    /// Shows the statuses, then forgets those that have run out.
    void RefreshStatusEffects();

    // Turn
    bool TakeAlternateAction(Vec3 targetPos);
    bool HasUseForRangedTurn(int range) const;
    void LandMeleeAttack();
    Ref<Attacks::Projectile> MakeProjectile(Ref<SceneObject> prefab, float damage) const;
    void SettleProjectile(Ref<Attacks::Projectile> projectile, bool hasLanded);

    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<StatusEffectImmunity> _statusEffectImmunities;
    Ref<Text> _healthText;
    Ref<OneShotAnimation> _vineAnimation;
    Color _healTextColor{0, 1, 0, 1};
    Ref<Sprite> _bossHealthBarOverrideIcon;
    Color _bossHealthBarOverrideColor = Color::WHITE;

    Ref<EnemyManager> _enemyManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<StatusEffectData> _statusEffectData;
    Ref<AudioSource> _audioSource;
    Ref<Canvas> _enemyUICanvas;
    Ref<FloatingText> _floatingText;
    Ref<Battle::StatusEffects::StatusEffectIconManager> _statusEffectUI;
    Ref<SceneObject> _healAnim;
    /// Under its parent, since the enemy walks.
    Vec3 _targetingUIInitialPosition{0, 0, 0};

    float _maxHealth = 100;
    std::vector<StatusEffect> _statusEffects;
    std::vector<Ref<Attacks::Projectile>> _inflightProjectiles;
    Event<> _cbOnSpawnAnimationEnd;
    Event<Ref<Enemy>> _cbOnDamagedAnimationEnd;
    int _numAttacks = 0;
    int _brambleTurnCounter = 0;
    bool _meleeAttackMadeContact = false;
};

/// Marks a collider under an enemy as a piece of it.
class EnemySubcomponent : public Component {};

}  // namespace Battle::Enemies
