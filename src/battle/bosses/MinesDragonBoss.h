#pragma once

#include "battle/enemies/StationaryEnemy.h"

namespace Battle::Enemies {

/// Draws breath for some turns, and the player with it; then breathes fire, and then bites.
class MinesDragonBoss : public StationaryEnemy {
public:
    enum class DragonState { Charging = 0, BreathFire = 1, MeleeAttack = 2 };

    static void Describe(Fields<MinesDragonBoss>& fields);

    void Attack(int range, Vec3 targetPos) override;
    // Called by the clips.
    void FlameDamageTick();
    void FinalFlameDamageTick();
    void MeleeAttackMadeContact() override;

    std::vector<StatusEffect> flameTickStatusEffects;
    std::vector<StatusEffect> flameEndStatusEffects;
    /// Where the last breath leaves the player.
    Ref<SceneObject> nubbinInhaleTarget;

private:
    void OnFirstRun() override;
    void Inhale();
    Routine FireBreathAttack();

    Ref<SceneObject> _player;
    DragonState _dragonState = DragonState::Charging;
    float _playerTargetPosition = 0;
};

}  // namespace Battle::Enemies
