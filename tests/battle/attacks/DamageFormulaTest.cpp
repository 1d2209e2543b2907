/*
 * Pins down the arithmetic from pegs struck to damage dealt. The first tests ask the current orb's
 * Attack for its numbers directly, by peg or for a made-up ShotTally, while others play turns and
 * read the enemy's health. Nearly all the expected values grow from the plain orb's 5 per peg and
 * 8 on a crit, so a change to that orb moves them throughout.
 */
#include "battle/attacks/Attack.h"
#include "run/health/PlayerHealthController.h"
#include "support/BattleTest.h"

namespace {

using enum Relics::RelicEffect;
using enum Battle::StatusEffects::StatusEffectType;
using Battle::Attacks::Attack;
using Battle::StatusEffects::StatusEffect;

class DamageFormulaTest : public BattleTest {
protected:
    static Ref<Attack> CurrentAttack() { return Orb()->Get<Attack>(); }
};

TEST_F(DamageFormulaTest, RelicsStatusesAndModifiersChangeTheDamageOfAPeg) {
    // The first row is the plain orb. Strength adds to regular damage, Finesse to crits and
    // Balance to both: 5 + 2 + 1 = 8 and 8 + 3 + 1 = 12. With both crossover rules set, Strength 2
    // and Finesse 3 reach both sides: 5 + 5 = 10 and 8 + 5 = 13. Bulwark 7 with a divisor of 2
    // gives 3, which counts once on a regular peg and twice on a crit: 8 and 14.
    const struct {
        const char* components;
        std::vector<Relics::RelicEffect> relics;
        std::vector<StatusEffect> statuses;
        float regular, crit;
    } cases[] = {
        {"", {}, {}, 5, 8},
        {"", {INCREASE_STRENGTH_SMALL, NO_DISCARD, CRIT_BONUS_DMG}, {}, 8, 12},
        {"", {ALL_ORBS_BUFF, REDUCE_REFRESH}, {}, 3, 9},
        {"", {CONFUSION_RELIC}, {}, 7, 12},
        {"", {ADJACENCY_BONUS}, {}, 7, 12},
        {"ProjectileAttack: { locNameString: ore }", {BASIC_STONE_BONUS_DAMAGE}, {}, 6, 10},
        {"ProjectileAttack: { DamagePerPeg: 1, CritDamagePerPeg: 2000 }", {MATRYOSHKA}, {}, 0, 999},
        {"", {}, {{Strength, 2}, {Finesse, 3}, {Balance, 1}}, 8, 12},
        {"StatusEffectDamageBooster: { typeToBoost: Balance }", {}, {{Balance, 3}}, 11, 14},
        {"AttackDamageModifiableRules: { baseDamageNonMod: true }", {}, {{Balance, 3}}, 5, 11},
        {"AttackDamageModifiableRules: { regularBoostAppliesToCrit: true, critBoostAppliesToRegular: true }",
         {},
         {{Strength, 2}, {Finesse, 3}},
         10,
         13},
        {"AddStatusEffectStrengthToDamage: { effectToConsume: Bulwark, stackDivisor: 2 }", {}, {{Bulwark, 7}}, 8, 14},
        {"AddDamageRelativeToMissingHealth: {}", {}, {}, 6, 11},
        {"ProjectileAttack: { locNameString: boulder }, AddDamageForStonesInDeck: { includeBoulder: true }",
         {},
         {},
         8,
         14},
    };
    for (const auto& [components, relics, statuses, regular, crit] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} relics", components, relics.size()));
        // Three copies of the orb are dealt because the row for stones counts the deck: 5 + 3 and
        // 8 + 6. The health of 63 matters to the row for missing health.
        Start({.orbs = std::vector(3, OrbWith(components)), .relics = relics, .health = 63});
        Statuses()->ApplyStatusEffects(statuses);
        // The argument is the number of crits: 0 asks for the regular damage, 1 for the crit
        // damage.
        EXPECT_EQ(CurrentAttack()->GetModifiedDamagePerPeg(0), regular);
        EXPECT_EQ(CurrentAttack()->GetModifiedDamagePerPeg(1), crit);
    }
}

TEST_F(DamageFormulaTest, EachHitIsRoundedUpAndTheTotalDown) {
    Start();
    // Half of 5 is 2.5, and each such hit becomes 3 before the sum: 5 + 3 + 3 = 11. Rounding the
    // sum alone would give 10.
    EXPECT_EQ(CurrentAttack()->GetDamage({.DmgValues = {1, 0.5f, 0.5f}}), 11);
    // The bonus is added before the multiplier: (10 + 3) * 0.5 = 6.5, cut to 6.
    EXPECT_EQ(CurrentAttack()->GetDamage({.DmgValues = {1, 1}, .DmgMult = 0.5f, .DmgBonus = 3}), 6);
    // 5 - 9 is held at 0 unless the second argument lets the negative total through.
    EXPECT_EQ(CurrentAttack()->GetDamage({.DmgValues = {1}, .DmgBonus = -9}), 0);
    EXPECT_EQ(CurrentAttack()->GetDamage({.DmgValues = {1}, .DmgBonus = -9}, true), -4);
}

TEST_F(DamageFormulaTest, FurtherCritsCountOnlyWithTheirRelics) {
    const Battle::Attacks::ShotTally tripleCrit{.DmgValues = {1, 1}, .CriticalHitCount = 3};
    Start();
    // Without a relic three crits count as one: 2 * 8 = 16. With CRITS_STACK each further crit
    // adds the gap of 3 between 5 and 8, so a hit is worth 8 + 3 + 3 = 14 and the two make 28.
    EXPECT_EQ(CurrentAttack()->GetDamage(tripleCrit), 16);
    Start({.relics = {CRITS_STACK}});
    EXPECT_EQ(CurrentAttack()->GetDamage(tripleCrit), 28);
    Start({.relics = {ANCIENT_FLEECE}});
    EXPECT_EQ(CurrentAttack()->GetDamage(tripleCrit), 27);
    EXPECT_GT(CurrentAttack()->GetDamage({.DmgValues = {1}, .CriticalHitCount = 200}), 2e9f) << "it must not wrap";
}

TEST_F(DamageFormulaTest, ACritPegRaisesTheWholeShotAndLastsOneTurn) {
    Start();
    Fire();
    Strike(2);
    Strike(1, Peg::PegType::CRIT);
    Strike(1);
    Controller()->AddDamageMultiplier(2);
    AwaitOrb();
    // 48 fits the three ordinary pegs at the crit rate, doubled: 3 * 8 * 2. The two struck before
    // the crit peg are raised as well. The next turn is back to a plain 5, with neither crit nor
    // multiplier left.
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 1000 - 48);
    PlayTurn(1);
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 952 - 5);
}

TEST_F(DamageFormulaTest, RelicsAddAndDoubleHits) {
    Start({.relics = {MINIMUM_PEGS, LOW_HEALTH_INCREASED_DAMAGE}, .health = 25});
    PlayTurn(1);
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 1000 - 60);
}

TEST_F(DamageFormulaTest, AnEchoRepeatsHalfOfTheLastAttackUntilTheDeckReloads) {
    Start({.orbs = std::vector(2, OrbWith("EchoAttack: {}"))});
    PlayTurn(5);
    PlayTurn(1);
    // The echo is half of the 25 dealt before, cut to 12, on top of the turn's own 5. That leaves
    // 958.
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 1000 - 25 - (5 + 12));
    PlayTurn(1);
    // Two orbs make up the deck, so the third turn follows a reload and the echo is gone.
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 958 - 5);
}

TEST_F(DamageFormulaTest, PaybackUsesTheLastHitAndOnACritTheLastTwo) {
    Start({.orbs = {OrbWith("AddDamageFromDamageReceived: {}")}});
    Controller()->PlayerHealthController()->Damage(6);
    Controller()->PlayerHealthController()->Damage(4);
    // A regular peg adds the last hit, 4. A crit adds the last two, 6 + 4 = 10.
    EXPECT_EQ(CurrentAttack()->GetModifiedDamagePerPeg(0), 5 + 4);
    EXPECT_EQ(CurrentAttack()->GetModifiedDamagePerPeg(1), 8 + 10);
}

TEST_F(DamageFormulaTest, ADescriptionShowsTheNumbersOfTheOrbsComponents) {
    AddContent("strings: { Orbs/hurts: { en: 'Costs {[SELF_DAMAGE]}', es: 'Cuesta {[SELF_DAMAGE]}' } }");
    Start({.orbs = {OrbWith(
               "ProjectileAttack: { locDescStrings: [hurts] }, AttackDamagesSelf: { selfDamageIncrease: 2 }")}});
    // The placeholder is filled from the self-damage component. After one turn the cost has risen
    // by selfDamageIncrease, from 3 to 5, and the text has to follow.
    EXPECT_EQ(CurrentAttack()->Description(), "<sprite name=\"BULLET\"><indent=8%>Costs 3</indent>\n");
    PlayTurn(1);
    EXPECT_THAT(CurrentAttack()->Description(), testing::HasSubstr("Costs 5"));
}

}  // namespace
