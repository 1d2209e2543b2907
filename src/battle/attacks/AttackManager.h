#pragma once

#include "battle/attacks/ShotTally.h"
#include "battle/attacks/TargetingType.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class AudioSource;
class EnemyManager;
namespace Battle {
class PegManager;
}
namespace Battle::Enemies {
class Enemy;
}

namespace Battle::Attacks {

class Attack;

/// Runs the player's one attack in flight: the wind-up, the delivery, and the wait for the enemies that were hit.
class AttackManager : public Component {
public:
    /// Seconds after which an attack that never reported its end is given up.
    static constexpr float PANIC_KILL_SWITCH = 10;

    /// Carries the animation trigger for the player's character.
    static inline Event<const std::string&> OnAttackPerformed;
    static inline Event<> OnFireComplete;
    static inline float& PreviousAttackDamage = ClassWide(0.0f);
    static inline int& NumPegsHitThisBattle = ClassWide(0);

    static void Describe(Fields<AttackManager>& fields);

    /// Binds the attack of the orb that was drawn.
    void Initialize(Ref<Attacks::Attack> attack, Ref<EnemyManager> enemyManager, PegManager& pegManager);
    /// Starts the attack; it is fired when the character's animation reaches its fire point.
    void Attack(Ref<Enemies::Enemy> target, ShotTally shot);

    float GetCurrentDamage(const ShotTally& shot, bool displayNegative = false) const;
    TargetingType GetCurrentAttackTargetingType() const;
    bool IsAttacking() const { return _isAttacking; }

    /// The attack's own delivery is over.
    void AttackAnimationEnded();
    void WaitForEnemyDamageAnimationToEnd(Ref<Enemies::Enemy> enemy);
    void OnEnemyDamageAnimationEnded(Ref<Enemies::Enemy> enemy);

    Ref<EnemyManager> enemyManager() const { return _enemyManager; }
    /// None until the first orb is drawn.
    Ref<PegManager> pegManager() const { return _pegManager; }
    Ref<AudioSource> SfxAudioSource() const { return _sfxAudioSource; }

    bool isHeal = false;

private:
    struct AttackData {
        Ref<Enemies::Enemy> Target;
        ShotTally Shot;
    };

    void OnUpdate() override;
    void Fire();
    void EndWhenNothingIsAwaited();
    void AbandonAttack();

    std::vector<Ref<Enemies::Enemy>> _enemiesWaitingForAnimationList;
    Ref<Attacks::Attack> _attack;
    bool _isAttacking = false;
    bool _attackAnimationFinished = true;
    Ref<EnemyManager> _enemyManager;
    Ref<PegManager> _pegManager;
    AttackData _currentAttackData;
    float _elapsedTime = 0;
    Ref<AudioSource> _sfxAudioSource;
};

}  // namespace Battle::Attacks
