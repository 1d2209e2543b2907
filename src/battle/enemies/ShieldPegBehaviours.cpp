/*
 * Links enemies to the shielded pegs of the board. One component takes hold of shields when it
 * first runs and breaks as many when its enemy dies; another turns the number of shielded pegs
 * into Bulwark; the third spends that Bulwark on one projectile and strips the board. They meet
 * only through the board and the Bulwark status of the enemy.
 */
#include "battle/enemies/ShieldPegBehaviours.h"

#include "battle/enemies/Enemy.h"
#include "battle/enemies/Projectile.h"
#include "battle/flow/BattleController.h"
#include "board/pegs/PegManager.h"
#include "board/pegs/PegShieldOverlay.h"
#include "common/ListExtensions.h"

namespace Battle::EnemyBehaviours {
namespace {

using Enemies::Enemy;
using Enemies::StatusEffectType;
using PegBehaviour::PegShieldOverlay;

PegManager& Board() { return *Scenes::Find<BattleController>()->pegManager(); }

/// At most `count` of the board's shields that no enemy holds, picked at random.
std::vector<Ref<PegShieldOverlay>> PickUnclaimedShields(int count) {
    auto shields = Scenes::FindAll<PegShieldOverlay>();
    NubbinUtils::ListExtensions::Shuffle(shields);
    // Claimed shields go before the cut to count, or they would use up places; the shuffle comes
    // first so that the cut leaves a random pick.
    std::erase_if(shields, [](Ref<PegShieldOverlay> shield) { return shield->isClaimed; });
    if (std::ssize(shields) > count) shields.resize(count);
    return shields;
}

void Break(Ref<PegShieldOverlay> shield) { shield->GetInParents<Peg>()->BreakShieldPegImmediately(); }

}  // namespace

void CreateOrClaimPegboardShieldPegs::Describe(Fields<CreateOrClaimPegboardShieldPegs>& fields) {
    fields.Add("numShieldPegs", &CreateOrClaimPegboardShieldPegs::numShieldPegs);
}
REGISTER_TYPE(CreateOrClaimPegboardShieldPegs);

Routine CreateOrClaimPegboardShieldPegs::ClaimShieldPegs() {
    co_await NextFrame();
    _myShieldPegs = PickUnclaimedShields(numShieldPegs);
    // Marked with no wait since the pick, so another enemy's routine cannot choose the same
    // shields in between.
    for (const auto& shield : _myShieldPegs) shield->isClaimed = true;

    // With 3 wanted and 1 free shield found, 2 regular pegs are given new shields.
    const int shortfall = numShieldPegs - static_cast<int>(_myShieldPegs.size());
    if (shortfall <= 0) co_return;
    for (const auto& peg : Board().ApplyShieldToRegularPegs(shortfall)) {
        _myShieldPegs.push_back(peg->GetInChildren<PegShieldOverlay>());
    }
}

void CreateOrClaimPegboardShieldPegs::OnEnemyDeath() {
    auto held = std::exchange(_myShieldPegs, {});
    // Shields that broke during the fight are dropped here and made up below from unclaimed ones:
    // with 3 wanted and 1 already gone, 2 held shields and 1 other break. Shields claimed by other
    // enemies are not picked.
    std::erase_if(held, [](Ref<PegShieldOverlay> shield) { return !shield || !shield->Object().IsActive(); });
    std::ranges::for_each(held, Break);

    const int shortfall = numShieldPegs - static_cast<int>(held.size());
    if (shortfall > 0) std::ranges::for_each(PickUnclaimedShields(shortfall), Break);
}

void GainBulwarkBasedOnShieldPegs::Describe(Fields<GainBulwarkBasedOnShieldPegs>& fields) {
    fields.Add("pegToBulwarkMod", &GainBulwarkBasedOnShieldPegs::pegToBulwarkMod);
}
REGISTER_TYPE(GainBulwarkBasedOnShieldPegs);

void GainBulwarkBasedOnShieldPegs::ApplyBulwarkBasedOnShieldPegs() {
    // With 4 shielded pegs and the default factor of 5 the enemy gains 20.
    Get<Enemy>()->ApplyStatusEffect({StatusEffectType::Bulwark, Board().CountShieldPegsOnBoard() * pegToBulwarkMod});
}

void ConvertBulwarkToProjectile::Describe(Fields<ConvertBulwarkToProjectile>& fields) {
    fields.Add("bulwarkProjectile", &ConvertBulwarkToProjectile::bulwarkProjectile)
        .Add("bulwarkConversionThreshold", &ConvertBulwarkToProjectile::bulwarkConversionThreshold)
        .Add("damageModifier", &ConvertBulwarkToProjectile::damageModifier);
}
REGISTER_TYPE(ConvertBulwarkToProjectile);

bool ConvertBulwarkToProjectile::ConditionsMet() const {
    return Get<Enemy>()->GetEffectIntensity(StatusEffectType::Bulwark) >= bulwarkConversionThreshold;
}

// Not a coroutine itself: the shields and the armour go as soon as this is called, and the caller
// gets the routine of the attack to run.
Routine ConvertBulwarkToProjectile::TakeAction(Vec3 target) {
    const auto enemy = Get<Enemy>();
    // Read before RemoveEffect, which would leave nothing to count.
    const auto armour = static_cast<float>(enemy->GetEffectIntensity(StatusEffectType::Bulwark));
    Board().BreakAllShieldPegs();
    enemy->RemoveEffect(StatusEffectType::Bulwark);
    // 300 armour at 0.1 makes 30 damage. Halves go to the even number in the default rounding
    // mode, so 325 armour makes 32.
    return enemy->RangedAttack(target, std::nearbyint(armour * damageModifier), bulwarkProjectile->Object(),
                               "attack_alt");
}

}  // namespace Battle::EnemyBehaviours
