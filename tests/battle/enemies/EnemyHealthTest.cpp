/*
 * Checks what a hit, a status effect or a death does to a single enemy's health, armour and shown
 * texts, and to the rest of the roster. Several tests let events overlap on purpose, such as hits
 * during a flinch, a blow after a death or projectiles whose shooter is gone, and then check that
 * each was counted exactly once.
 */
#include "platform/text/Text.h"
#include "support/EnemyTest.h"

using Battle::Enemies::Enemy;
using Relics::RelicEffect;
using testing::Contains;
using testing::ElementsAre;

namespace {

using EnemyHealth = EnemyTest;

TEST_F(EnemyHealth, AHitPassesCapThenFactorThenArmour) {
    struct Case {
        const char* enemy;
        int armour;
        float damage, factor, healthLost;
        int armourLeft;
        const char* shown;
    };
    // Armour of 10 absorbs a hit of 4 and keeps 6; a hit of 12 uses it up and 2 goes through.
    // Health loss is rounded down while the text is rounded to the nearest, so 7.9 costs 7 but
    // shows 8. The Cairn caps 300 at 80 before the factor halves it to 40.
    for (const Case& hit : {Case{"Dummy", 10, 4, 1, 0, 6, "4"},
                            {"Dummy", 10, 12, 1, 2, 0, "12"},
                            {"Dummy", 0, 7.9f, 1, 7, 0, "8"},
                            {"Dummy", 0, 10, 1.5f, 15, 0, "<style=enemyBonusDmg>10x1.5</style>"},
                            {"Cairn", 0, 300, 0.5f, 40, 0, "<style=enemyNegDmg>80x0.5</style>"}}) {
        SCOPED_TRACE(hit.shown);
        Meet({{hit.enemy, 3}});
        const auto enemy = EnemyAt(0);
        enemy->ApplyStatusEffect({Status::Bulwark, hit.armour});
        enemy->DamageWithTypeMods(hit.damage, hit.factor);

        EXPECT_EQ(enemy->maxHealth() - enemy->CurrentHealth, hit.healthLost);
        EXPECT_EQ(enemy->GetEffectIntensity(Status::Bulwark), hit.armourLeft);
        std::vector<std::string> texts;
        for (const auto& text : enemy->Object().GetAllInChildren<Text>()) texts.push_back(text->GetText());
        EXPECT_THAT(texts, Contains(hit.shown));
        // The health bar must agree with the state: after the hit of 12 it reads 998/1000.
        EXPECT_THAT(texts, Contains(fmt::format("{}/{}", enemy->CurrentHealth, enemy->maxHealth())));
    }
}

TEST_F(EnemyHealth, PoisonPassesArmourAndOnlyPerishablesTick) {
    Meet({{"Dummy", 6}, {"Dummy", 5}});
    const Battle::StatusEffects::StatusEffect poison{Status::Poison, 2};
    for (const auto& enemy : Roster()->Enemies) enemy->ApplyStatusEffect(poison);
    EnemyAt(0)->ApplyStatusEffect({Status::Bulwark, 50});
    EnemyAt(0)->ApplyStatusEffect({Status::Blind, 3});

    EnemyTurns(3);

    // Poison of 2 costs 20, then 10, and is gone by the third turn. The first Dummy loses the same
    // 30 although it wears armour.
    EXPECT_THAT(EnemyHealths(), ElementsAre(970, 970));
    EXPECT_FALSE(EnemyAt(0)->GetEffect(Status::Poison));
    EXPECT_EQ(EnemyAt(0)->GetEffectIntensity(Status::Bulwark), 50);
    EXPECT_EQ(EnemyAt(0)->GetEffectIntensity(Status::Blind), 3);
}

TEST_F(EnemyHealth, KnockOnEffectsDoNotChainAndImmunityStopsThem) {
    Meet({{"Dummy", 3}, {"Slagling", 4}}, "", {RelicEffect::BLIND_BRAMBLE_COMBO});
    EnemyAt(0)->ApplyStatusEffect({Status::Blind, 5});
    EnemyAt(0)->ApplyStatusEffect({Status::Thorned, 1});
    EnemyAt(1)->ApplyStatusEffect({Status::Thorned, 1});

    // Each effect brings some of the other once: 5 Blind gains 2, and 1 Thorned gains 1. If the
    // added amounts triggered the relic again, both would be higher.
    EXPECT_EQ(EnemyAt(0)->GetEffectIntensity(Status::Blind), 7);
    EXPECT_EQ(EnemyAt(0)->GetEffectIntensity(Status::Thorned), 2);
    EXPECT_TRUE(EnemyAt(1)->StatusEffects().empty());
}

TEST_F(EnemyHealth, AFlurryOfHitsOutlastsTheAnimationGuardWithoutTrippingIt) {
    Meet({{"Dummy", 3}});
    const auto enemy = EnemyAt(0);
    int ended = 0;
    enemy->RegisterOnDamagedAnimationEnd(&listener, [&] { ++ended; });
    // Each hit lands before the flinch of the one before it is over, for longer than the guard's few seconds.
    for (int hit = 0; hit < 80; ++hit) {
        // 80 hits at 0.05 seconds make four seconds of unbroken flinching.
        enemy->Damage(1);
        Advance(0.05f);
    }
    AwaitEnemies();

    EXPECT_EQ(TakeLogged("timed out"), 0);
    // Each hit gets its own end report, even when the next hit cut its flinch short.
    EXPECT_EQ(ended, 80);
    EXPECT_FALSE(enemy->CurrentlyActing);
}

TEST_F(EnemyHealth, AnEnemyHitTwiceDiesOnceAndLeavesItsLegacy) {
    Meet({{"Canary", 3, "FLYING"}, {"Stumpkin", 2}, {"Dummy", 5}});
    int deaths = 0;
    Enemy::OnEnemyDestroyed.Add(&listener, [&] { ++deaths; });
    // The list takes both enemies before the first one dies, so a shifting index cannot pick the
    // wrong one.
    for (const auto& enemy : {EnemyAt(0), EnemyAt(1)}) {
        enemy->Damage(5);
        enemy->Damage(500);
        // Healing after the deadly blow must not bring the enemy back.
        enemy->Heal(50);
    }
    AwaitEnemies();

    EXPECT_EQ(deaths, 2);
    // Index 0 is the Dummy by now, strengthened by the deaths before it.
    EXPECT_EQ(EnemyAt(0)->GetDamageBuff(), 2);
    EXPECT_EQ(Roster()->GetStationaryEnemyAtSlot(2)->Object().Name(), "Barricade(Clone)");
    EXPECT_EQ(Roster()->GroundEnemyCount(), 2);
    EXPECT_EQ(Roster()->FlyingEnemyCount(), 0);

    EnemyAt(0)->Damage(1000);
    EXPECT_TRUE(StepUntil(IsOver)) << "the barricade need not be beaten";
}

TEST_F(EnemyHealth, AnEnemyThatIsSwitchedOffSettlesEveryProjectileInFlight) {
    Meet({{"VainMirror", 6}, {"Dummy", 5}});
    const auto mirror = EnemyAt(0);
    for (const float damage : {3.0f, 4.0f}) mirror->Run(mirror->SimpleProjectileAttack({-10, 7, 0}, damage, {}));
    // Both shots must be in the air when the mirror goes; otherwise the test would prove nothing.
    ASSERT_EQ(Roster()->ongoingVictoryBlockingOperations(), 2);

    mirror->ForceDestruction();
    Advance(2);

    // A count left above zero would keep the victory waiting. The shots still land, for 3 and 4.
    EXPECT_EQ(Roster()->ongoingVictoryBlockingOperations(), 0);
    EXPECT_EQ(PlayerHealth(), 93);
}

}  // namespace
