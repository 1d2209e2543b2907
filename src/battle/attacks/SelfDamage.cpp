/*
 * Ties an orb to the player's health. The amounts come from content through Describe, and three of
 * the components copy them into named orb parameters on loading, so that the orb's description can
 * show them. SelfDamagePerEnemyHit instead listens to the ShotBehavior on its own object and deals
 * its damage as hits are reported.
 */
#include "battle/attacks/SelfDamage.h"

#include "battle/attacks/ShotBehavior.h"
#include "battle/enemies/Enemy.h"
#include "board/orbs/OrbParameters.h"
#include "platform/content/Fields.h"
#include "platform/scene/Scene.h"
#include "run/health/PlayerHealthController.h"

namespace Battle::Attacks {

void AttackDamagesSelf::Describe(Fields<AttackDamagesSelf>& fields) {
    fields.Add("selfDamage", &AttackDamagesSelf::selfDamage)
        .Add("selfDamageIncrease", &AttackDamagesSelf::selfDamageIncrease)
        .Add("blockable", &AttackDamagesSelf::blockable);
}
REGISTER_TYPE(AttackDamagesSelf);

void AttackDamagesSelf::IncreaseSelfDamage() {
    selfDamage += selfDamageIncrease;
    // The parameters are copies and have to be written again after a change: with 3 and an
    // increase of 2, firing leaves 5 in the field and in SELF_DAMAGE.
    UpdateParameters();
}

void AttackDamagesSelf::UpdateParameters() {
    SetOrbParameter(*this, "SELF_DAMAGE", selfDamage);
    SetOrbParameter(*this, "SELF_DAMAGE_INC", selfDamageIncrease);
    if (selfDamage < 0) SetOrbParameter(*this, "HEAL_ON_FIRE", -selfDamage);
}

void AdjustMaxHPOnFire::Describe(Fields<AdjustMaxHPOnFire>& fields) {
    fields.Add("maxHPChange", &AdjustMaxHPOnFire::maxHPChange);
}
REGISTER_TYPE(AdjustMaxHPOnFire);

void AdjustMaxHPOnFire::OnLoaded() {
    // The sign picks the name and is then dropped: 2 becomes MAX_HP_INC 2, and -3 becomes
    // MAX_HP_DEC 3.
    SetOrbParameter(*this, maxHPChange >= 0 ? "MAX_HP_INC" : "MAX_HP_DEC", std::abs(maxHPChange));
}

void DamageSelfOnDiscard::Describe(Fields<DamageSelfOnDiscard>& fields) {
    fields.Add("selfDamage", &DamageSelfOnDiscard::selfDamage).Add("unblockable", &DamageSelfOnDiscard::unblockable);
}
REGISTER_TYPE(DamageSelfOnDiscard);

void DamageSelfOnDiscard::OnLoaded() {
    for (const char* name : {"DISCARD_DAMAGE", "DISCARD_DAMAGE_INC"}) SetOrbParameter(*this, name, selfDamage);
}

void SelfDamagePerEnemyHit::Describe(Fields<SelfDamagePerEnemyHit>& fields) {
    fields.Add("selfDamage", &SelfDamagePerEnemyHit::selfDamage);
}
REGISTER_TYPE(SelfDamagePerEnemyHit);

void SelfDamagePerEnemyHit::OnActivated() {
    Listen(Get<ShotBehavior>()->OnShotHit, [this](Ref<Enemies::Enemy> enemy, Ref<ShotBehavior>, bool) {
        const auto health = Scenes::Find<PlayerHealthController>();
        // A shot that ends without a hit reports no enemy and costs nothing. One that pierces and
        // reports three enemies deals selfDamage three times.
        if (!enemy || !health) return;
        health->DealSelfDamage(static_cast<float>(selfDamage), true, PlayerHealthController::DamageSource::ORB_SELF);
    });
}

}  // namespace Battle::Attacks
