#pragma once

#include "battle/enemies/Behaviours.h"

// The rules of enemies that draw on the shielded pegs of the board.

namespace Battle::Enemies::Attacks {
class Projectile;
}
namespace Battle::PegBehaviour {
class PegShieldOverlay;
}

namespace Battle::EnemyBehaviours {

/// The enemy keeps some pegs shielded for as long as it lives.
class CreateOrClaimPegboardShieldPegs : public Component {
public:
    static void Describe(Fields<CreateOrClaimPegboardShieldPegs>& fields);

    void OnEnemyDeath();

    int numShieldPegs = 3;

private:
    void OnFirstRun() override { Run(ClaimShieldPegs()); }
    Routine ClaimShieldPegs();

    std::vector<Ref<PegBehaviour::PegShieldOverlay>> _myShieldPegs;
};

/// At the start of its turn the enemy gains armour for every shielded peg.
class GainBulwarkBasedOnShieldPegs : public Component {
public:
    static void Describe(Fields<GainBulwarkBasedOnShieldPegs>& fields);

    void ApplyBulwarkBasedOnShieldPegs();

    int pegToBulwarkMod = 5;
};

/// With enough armour the enemy hurls all of it at the player, and the pegs lose their shields.
class ConvertBulwarkToProjectile : public AlternateEnemyAction {
public:
    static void Describe(Fields<ConvertBulwarkToProjectile>& fields);

    bool ConditionsMet() const override;
    Routine TakeAction(Vec3 target) override;

    Ref<Enemies::Attacks::Projectile> bulwarkProjectile;
    int bulwarkConversionThreshold = 300;
    float damageModifier = 0.1f;
};

}  // namespace Battle::EnemyBehaviours
