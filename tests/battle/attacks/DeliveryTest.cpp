/*
 * Plays turns against dummies and checks who is hit, what statuses are left and how a turn ends
 * when an attack goes wrong. OrbWithShot and Spell write the orb's content, Start sets up a battle
 * with it, and PlayTurn strikes a number of pegs at 5 damage each. Enemies are addressed by index
 * in the order they spawn. The last tests break the hand-over between hero, shot and enemy on
 * purpose, and count the warnings logged by the recovery.
 */
#include "battle/attacks/AttackManager.h"
#include "battle/flow/NubbinBattleAnimationController.h"
#include "battle/flow/TargetingManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "support/BattleTest.h"

namespace {

using enum Relics::RelicEffect;
using enum Battle::StatusEffects::StatusEffectType;
using testing::ElementsAre;

/// Three dummies in a line, and a fourth flying above the middle one.
constexpr const char* FORMATION =
    "starterSpawns: [{ spawnData: Dummy, slot: 2 }, { spawnData: Dummy, slot: 3 }, { spawnData: Dummy, slot: 4 },"
    "{ spawnData: Dummy, slot: 3, spawnerType: FLYING }]";

class DeliveryTest : public BattleTest {
protected:
    std::string OrbWithShot(std::string_view fields, std::string_view base = "Shot") {
        // Doubled braces come out of fmt as single ones. Braces inside the fields are passed as an
        // argument and stay as they are.
        return OrbWith(
            fmt::format("ProjectileAttack: {{ _shotPrefab: {{ base: {}, components: {{ {} }} }} }}", base, fields));
    }

    std::string Spell(std::string_view attack, std::string_view effect, std::string_view fields = "") {
        // Setting ProjectileAttack to none takes away the attack the orb would inherit, so that
        // the spell is the one it uses. The dollar sign makes the effect a reference to a
        // template.
        return OrbWith(
            fmt::format("ProjectileAttack: none, {}: {{ _thunderPrefab: ${}, {} }}", attack, effect, fields));
    }

    void Target(int index) { Controller()->Get<Battle::TargetingManager>()->AttemptSetEnemyAsTarget(EnemyAt(index)); }
};

TEST_F(DeliveryTest, EachKindOfAttackReachesItsOwnVictims) {
    // Healths are listed as the three on the ground from front to back, then the flyer. In the
    // normal row enemy 1 is the target, yet enemy 0 stands in the way and takes the 10. A shot
    // that pierces two enemies hits three. The column row reaches enemies 1 and 3 because both
    // stand in slot 3.
    const struct {
        const char* kind;
        std::string orb;
        std::vector<Relics::RelicEffect> relics;
        int target;
        std::vector<float> healths;
    } cases[] = {
        {"normal", "PlainOrb", {}, 1, {990, 1000, 1000, 1000}},
        {"level with a flyer", "PlainOrb", {FLYING_HORIZONTAL_PIERCE}, 3, {1000, 1000, 1000, 990}},
        {"piercing by relic", "PlainOrb", {ALL_ATTACKS_PIERCE}, 0, {990, 990, 1000, 1000}},
        {"piercing",
         OrbWithShot("ShotBehavior: { _shotType: PIERCE, _enemiesToPierce: 2 }"),
         {},
         0,
         {990, 990, 990, 1000}},
        {"pinpoint", OrbWithShot("ShotBehavior: { _shotType: PINPOINT }"), {}, 2, {1000, 1000, 990, 1000}},
        {"ghost", OrbWithShot("GhostShot: {}"), {}, 0, {990, 1000, 1000, 1000}},
        {"reversed", OrbWith("ReverseAttack: { onlyOnCrit: false }"), {}, 0, {1000, 1000, 990, 1000}},
        {"empty", OrbWith("ProjectileAttack: none, EmptyAction: {}"), {}, 0, {1000, 1000, 1000, 1000}},
        {"spell", Spell("TargetedAttack", "PortalSpell"), {}, 1, {1000, 990, 1000, 1000}},
        {"spears", Spell("TargetedAttack", "SpearSpell", "verticalAttack: true"), {}, 2, {1000, 1000, 990, 1000}},
        {"column", Spell("TargetedAttack", "BoltSpell", "targetColumn: true"), {}, 1, {1000, 990, 1000, 990}},
        {"splash", Spell("AoeAttack", "SplashSpell"), {}, 1, {990, 990, 990, 990}},
        {"behind", Spell("AoeAttack", "SplashSpell", "aoeType: BEHIND, slotTypes: 0"), {}, 1, {1000, 990, 990, 1000}},
    };
    for (const auto& [kind, orb, relics, target, healths] : cases) {
        Start({.orbs = {orb, orb}, .relics = relics, .roomChanges = FORMATION});
        Target(target);
        // Two pegs at 5 make the 10 that separates 990 from 1000 throughout the table.
        PlayTurn(2);
        EXPECT_EQ(EnemyHealths(), healths) << kind;
    }
}

TEST_F(DeliveryTest, AShotIsAimedUpAtAFlyingTarget) {
    Start({.roomChanges =
               "starterSpawns: [{ spawnData: Dummy, slot: 3 }, { spawnData: Dummy, slot: 3, spawnerType: FLYING }]"});
    Target(1);
    PlayTurn(2);
    // Both dummies share a slot, so only the aim upwards keeps the shot from the one on the
    // ground.
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000, 990));
}

TEST_F(DeliveryTest, AnOverflowingShotCarriesOnWithWhatTheDeadLeftOver) {
    // Ten pegs make 50. At full effect the frail dummy uses up 20 and 30 goes on. At half effect
    // it takes 25 and has 5 too many, which is turned back into 10 before it reaches the next
    // enemy, who doesn't share the resistance.
    for (const auto& [resistance, left] : {std::pair(1.0f, 30.0f), std::pair(0.5f, 10.0f)}) {
        Start({.relics = {NORMAL_ATTACKS_OVERFLOW},
               .roomChanges = "starterSpawns: [{ spawnData: FrailDummy, slot: 2 }, { spawnData: Dummy, slot: 4 }]"});
        EnemyAt(0)->projectileAttackDamageMod = resistance;
        PlayTurn(10);
        // A single health is expected, as the dead dummy is no longer in the list.
        EXPECT_THAT(EnemyHealths(), ElementsAre(1000 - left));
    }
}

TEST_F(DeliveryTest, AHitGivesItsStatusesAndEachEnemyKeepsItsOwn) {
    const std::string orb = OrbWith(
        "PoisonAttack: { PoisonIntensity: 3 }, AddStatusEffectOnHit: { type: Blind, intensity: 2 },"
        "GrantStatusToEnemiesAfterAttack: { effects: [{ EffectType: Thorned, Intensity: 3 }] },"
        "ConsumeStatusEffectOnAttack: { effect: Strength }");
    Start({.orbs = {orb, orb}, .roomChanges = FORMATION});
    Statuses()->ApplyStatusEffect({Strength, 5});
    PlayTurn(1);

    // The first 10 is one peg at 5 plus Strength 5. Strength is consumed by the attack, but not
    // before it has counted.
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 1000 - 10 - 30);
    EXPECT_EQ(EnemyAt(0)->GetEffectIntensity(Blind), 2);
    // One of the three stacks has worn off. Were the effect one object shared by the whole
    // formation, it would have been lowered once for each enemy.
    for (const auto& enemy : Roster()->Enemies) EXPECT_EQ(enemy->GetEffectIntensity(Thorned), 2);
    EXPECT_EQ(Statuses()->EffectStrength(Strength), 0);
}

TEST_F(DeliveryTest, OnHitBehavioursWorkOnWhatEarlierHitsLeft) {
    // Each case plays two turns, and the sums show the order of work: what is already there is
    // changed first and the new Blind is added after. Tripling gives 5 * 3 + 5 = 20; tripling
    // after the addition would give 60.
    const struct {
        const char* components;
        int blindness;
    } cases[] = {
        {"BlindAttack: { BlindIntensity: 5 }", 5 + 5},
        {"BlindAttack: { BlindIntensity: 5 }, IncreaseEnemyDebuffsOnHit: { DebuffIncreaseAmt: 2 }", 5 + 2 + 5},
        {"BlindAttack: { BlindIntensity: 5 }, MultiplyEnemyStatusEffectOnHit: { type: Blind, multiplier: 3 }", 15 + 5},
        {"AddRandomStatusEffectOnHit: { potentialEffects: [Blind] }", 1 + 1},
    };
    for (const auto& [components, blindness] : cases) {
        Start({.orbs = std::vector(3, OrbWith(components))});
        PlayTurn(1);
        PlayTurn(1);
        EXPECT_EQ(EnemyAt(0)->GetEffectIntensity(Blind), blindness) << components;
    }
}

TEST_F(DeliveryTest, AMemorySpellGrowsWithTheHitsOfEarlierAttacks) {
    Start({.orbs = std::vector(3, Spell("MemoryAttack", "BoltSpell"))});
    PlayTurn(9);
    PlayTurn(1);
    // Nine pegs deal 45. The second spell deals its own 5 and 2 more from the remembered hits.
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000 - 45 - (5 + 2)));
}

TEST_F(DeliveryTest, AShotThatCostsHealthDoesSoForEachEnemyItHits) {
    const std::string orb = OrbWithShot("SelfDamagePerEnemyHit: { selfDamage: 2 }");
    Start({.orbs = {orb, orb}, .relics = {ALL_ATTACKS_PIERCE}, .roomChanges = FORMATION});
    PlayTurn(1);
    // This relic lets the shot reach two enemies of the formation, at 2 health each.
    EXPECT_EQ(PlayerHealth(), 96);
}

TEST_F(DeliveryTest, AHealPassesOnOnlyWhatItReallyHealed) {
    const std::string orb = OrbWith("ProjectileAttack: none, HealAction: { damageTargetedEnemyMultiplier: 1.5 }");
    Start({.orbs = {orb, orb}, .health = 93});
    PlayTurn(4);
    // From 93 there is room for 7, so 7 is healed. The enemy's blow of 5 comes after it.
    EXPECT_EQ(PlayerHealth(), 100 - 5);
    // 7 * 1.5 = 10.5, dealt as 10. A heal counted past the maximum health would hit harder.
    EXPECT_THAT(EnemyHealths(), ElementsAre(990));
}

TEST_F(DeliveryTest, PegsCanBuildArmourInPlaceOfAShot) {
    const std::string orb = OrbWith("ApplyStatusEffectPerPegOnSelf: { effectToApply: Bulwark }");
    Start({.orbs = {orb, orb}});
    PlayTurn(17);
    // The 17 pegs are worth 2 armour, which takes 2 off the enemy's blow of 5.
    EXPECT_EQ(PlayerHealth(), 100 - (5 - 2));
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000));
}

TEST_F(DeliveryTest, AShotThatMeetsNoWallEndsOnceAlsoWhenItFliesLeft) {
    const std::string orb = OrbWith("ReverseAttack: { onlyOnCrit: false }");
    Start({.orbs = {orb, orb}});
    // With the walls and the enemy's collider off, the shot has nothing to meet and must be ended
    // by its own limit, with exactly one warning.
    for (const auto& wall : Scenes::FindNamed("StageBounds")->Children()) wall->SetActive(false);
    EnemyAt(0)->Get<Collider>()->SetEnabled(false);
    PlayTurn(18);
    EXPECT_EQ(TakeLogged("flying forever"), 1);
}

TEST_F(DeliveryTest, EachMissedReleaseIsMadeUpForEvenAfterALateOne) {
    Start();
    const auto hero = Scenes::Find<NubbinBattleAnimationController>();
    // Without the animator the animation can't announce the moment of release, so the turn has to
    // make up for it.
    hero->Get<Animator>()->SetEnabled(false);
    PlayTurn(1);
    // This release comes late, when its attack is already over. It must neither fire a second shot
    // nor pass for the release of the next turn: both turns land once, 1000 - 5 - 5, and both log
    // a miss.
    hero->AttackPointReached();
    PlayTurn(1);
    EXPECT_THAT(EnemyHealths(), ElementsAre(990));
    EXPECT_EQ(TakeLogged("wasn't called"), 2);
}

TEST_F(DeliveryTest, AnEnemyThatIsSwitchedOffWhileItReelsLetsTheAttackEnd) {
    Start({.roomChanges = FORMATION});
    const auto victim = EnemyAt(0);
    const auto attacks = Controller()->Get<Battle::Attacks::AttackManager>();
    Fire();
    Strike(1);
    // Health drops on impact while the enemy still reels, so the attack is caught halfway.
    ASSERT_TRUE(StepUntil([&] { return victim->CurrentHealth < 1000; }));
    ASSERT_TRUE(attacks->IsAttacking());
    victim->ForceDestruction();
    // No frame is stepped in between: the removal itself has to release the attack.
    EXPECT_FALSE(attacks->IsAttacking());
}

TEST_F(DeliveryTest, AnEnemyThatNeverReportsDelaysOnlyOneAttack) {
    Start({.roomChanges = FORMATION});
    const auto victim = EnemyAt(0);
    Fire();
    Strike(1);
    ASSERT_TRUE(StepUntil([&] { return victim->CurrentHealth < 1000; }));
    // With its routines stopped the victim can't report that it has finished. Its collider goes
    // too, so the next shot passes it by and the single warning belongs to the first attack.
    victim->StopAllRoutines();
    victim->EndAction(true);
    victim->Get<Collider>()->SetEnabled(false);
    ASSERT_TRUE(AwaitOrb());
    PlayTurn(1);
    EXPECT_EQ(TakeLogged("KILLING STUCK ATTACK"), 1);
}

TEST_F(DeliveryTest, AnAbandonedAttackLeavesNothingBehindForTheNext) {
    Start();
    const auto hero = Scenes::Find<NubbinBattleAnimationController>();
    // A disabled hero doesn't carry the attack through, so the turn gives it up as stuck.
    hero->SetEnabled(false);
    PlayTurn(1);
    EXPECT_EQ(TakeLogged("KILLING STUCK ATTACK"), 1);

    hero->SetEnabled(true);
    PlayTurn(2);
    // The two new pegs make 10. Had the abandoned peg been kept, the health would be 985 and the
    // count below 3.
    EXPECT_THAT(EnemyHealths(), ElementsAre(990));
    EXPECT_EQ(Battle::Attacks::AttackManager::NumPegsHitThisBattle, 2);
}

}  // namespace
