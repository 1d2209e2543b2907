/*
 * Variants of the projectile attack that change one step each and leave the rest to the base
 * class. Three add a status to the list that the base reports, one of them also marking the enemy
 * after the hit. Another raises the damage by a share of the previous attack, which it reads from
 * the class-wide value in AttackManager. The last gives the player a status according to the hits,
 * and shoots only if told to.
 */
#include "battle/attacks/ProjectileKinds.h"

#include "battle/attacks/AttackManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/OrbParameters.h"
#include "platform/content/Fields.h"

using Battle::StatusEffects::StatusEffect;
using Battle::StatusEffects::StatusEffectType;

namespace {
// Takes the list by value, so it extends its own copy. The new status goes last and isn't merged
// with an equal one already there.
std::vector<StatusEffect> With(std::vector<StatusEffect> effects, StatusEffect last) {
    effects.push_back(last);
    return effects;
}
}  // namespace

namespace Battle {

void ThornAttack::Describe(Fields<ThornAttack>& fields) {
    fields.Base<ProjectileAttack>()
        .Add("ThornIntensity", &ThornAttack::ThornIntensity)
        .Add("ThornDamage", &ThornAttack::ThornDamage);
}
REGISTER_TYPE(ThornAttack);

std::vector<StatusEffect> ThornAttack::GetStatusEffects() const {
    return With(ProjectileAttack::GetStatusEffects(), {StatusEffectType::Thorned, ThornIntensity});
}

void ThornAttack::OnEnemyHit(Ref<Enemies::Enemy> enemy, Ref<Attacks::ShotBehavior> shot, bool attackFinished) {
    ProjectileAttack::OnEnemyHit(enemy, shot, attackFinished);
    // The value is set and not added, so repeated hits leave it at ThornDamage. The check is
    // needed because a shot that ended on nothing arrives without an enemy.
    if (enemy) enemy->brambleDamage = static_cast<float>(ThornDamage);
}

}  // namespace Battle

namespace Battle::Attacks {

void BlindAttack::Describe(Fields<BlindAttack>& fields) {
    fields.Base<ProjectileAttack>().Add("BlindIntensity", &BlindAttack::BlindIntensity);
}
REGISTER_TYPE(BlindAttack);

std::vector<StatusEffect> BlindAttack::GetStatusEffects() const {
    return With(ProjectileAttack::GetStatusEffects(), {StatusEffectType::Blind, BlindIntensity});
}

void PoisonAttack::Describe(Fields<PoisonAttack>& fields) {
    fields.Base<ProjectileAttack>().Add("PoisonIntensity", &PoisonAttack::PoisonIntensity);
}
REGISTER_TYPE(PoisonAttack);

void PoisonAttack::OnLoaded() { SetOrbParameter(*this, "STATUS_EFFECT_AMOUNT", PoisonIntensity); }

std::vector<StatusEffect> PoisonAttack::GetStatusEffects() const {
    return With(ProjectileAttack::GetStatusEffects(), {StatusEffectType::Poison, PoisonIntensity});
}

void EchoAttack::Describe(Fields<EchoAttack>& fields) {
    fields.Base<ProjectileAttack>().Add("prevAttackDmgMod", &EchoAttack::prevAttackDmgMod);
}
REGISTER_TYPE(EchoAttack);

// PreviousAttackDamage starts at 0, so there is nothing to echo until it has been set.
float EchoAttack::Echo() const { return AttackManager::PreviousAttackDamage * prevAttackDmgMod; }

float EchoAttack::GetDamage(const ShotTally& shot, bool displayNegative) const {
    // Only the echo is rounded down, and only after the shot's multiplier. A previous attack of 25
    // at 0.5 echoes 12.5; with a DmgMult of 1.5 that is 18.75, which adds 18.
    return ProjectileAttack::GetDamage(shot, displayNegative) + std::floor(Echo() * shot.DmgMult);
}

// Shows the echo before any shot multiplier, so 12.5 appears as 12.
void EchoAttack::UpdateBattleParameters() { ShowBonus("ECHO_DMG", Math::FloorToInt(Echo())); }

void EchoAttack::ClearBattleParameters() { ShowBonus("ECHO_DMG", 0); }

void ApplyStatusEffectPerPegOnSelf::Describe(Fields<ApplyStatusEffectPerPegOnSelf>& fields) {
    using Self = ApplyStatusEffectPerPegOnSelf;
    fields.Base<ProjectileAttack>()
        .Add("effectToApply", &Self::effectToApply)
        .Add("pegCountPerStack", &Self::pegCountPerStack)
        .Add("shouldAlsoShoot", &Self::shouldAlsoShoot);
}
REGISTER_TYPE(ApplyStatusEffectPerPegOnSelf);

void ApplyStatusEffectPerPegOnSelf::OnLoaded() { SetOrbParameter(*this, "BULWARK_GRANT", pegCountPerStack); }

void ApplyStatusEffectPerPegOnSelf::Fire(Ref<Enemies::Enemy> target, const ShotTally& shot) {
    // Without this call no projectile is made, and the attack's end comes from EndAfterPause
    // alone.
    if (shouldAlsoShoot) ProjectileAttack::Fire(target, shot);
    if (const auto statuses = _context.playerStatusEffectController) {
        // Only full stacks count: at 8 pegs per stack, 20 hits give 2.5 and so 2 stacks, while 7
        // hits give 0, which is still passed on. pegCountPerStack has to be above 0.
        const int stacks = Math::FloorToInt(static_cast<float>(shot.Hits()) * (1 / pegCountPerStack));
        statuses->ApplyStatusEffect({effectToApply, stacks});
    }
    Run(EndAfterPause());
}

}  // namespace Battle::Attacks
