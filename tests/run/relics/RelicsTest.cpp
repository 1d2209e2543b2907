/*
 * Checks the relic content and the manager's bookkeeping: how often relics fire, what they do to
 * health, and which ones are offered. The tests share the fixture's manager, and those about
 * offers fill the pools, call SetupInternalRelicPools and only then ask for relics.
 */
#include "../RunTest.h"
#include "platform/text/Strings.h"
#include "run/data/ClassLoadoutData.h"

namespace {

using Relics::RelicManager;
using enum RelicEffect;
using RelicsTest = RunTest;

TEST_F(RelicsTest, EveryEffectHasOneRelicWithPictureSoundAndTexts) {
    std::set<RelicEffect> effects;
    for (const auto& relic : Content::All<Relics::Relic>()) {
        // A second relic with the same effect fails here. Together with the equal sizes below,
        // this proves one relic for each effect.
        EXPECT_TRUE(effects.insert(relic->effect).second) << relic->Name();
        EXPECT_TRUE(relic->sprite && relic->useSfx) << relic->Name();
        EXPECT_TRUE(Strings::Has(relic->nameKey()) && Strings::Has(relic->descKey())) << relic->Name();
    }
    EXPECT_EQ(effects.size(), EnumeratorsOf<RelicEffect>().size());
}

TEST_F(RelicsTest, RelicsFireWithinTheirBudgets) {
    // One character for each attempt, '!' where the relic fired. The battle reset comes before the
    // fifth attempt: FREE_RELOAD fires again at once, while BOMB_FORCE_ALWAYS keeps its count of
    // three across it and fires on the sixth.
    const std::pair<RelicEffect, std::string> cases[] = {{DAMAGE_TARGETED_PEG_HITS, ".!.!.!"},
                                                         {BOMB_FORCE_ALWAYS, "..!..!"},
                                                         {FREE_RELOAD, "!...!."},
                                                         {IMMORTAL, "!!!!!!"}};
    for (const auto& [effect, expected] : cases) {
        // A relic that isn't owned must neither fire nor use up part of its budget.
        EXPECT_FALSE(relics->AttemptUseRelic(effect));
        Gain(effect);
        std::string fired;
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (attempt == 4) relics->ResetBattleRelics();
            fired += relics->AttemptUseRelic(effect) ? '!' : '.';
        }
        EXPECT_EQ(fired, expected) << EnumName(effect);
    }
}

TEST_F(RelicsTest, AHealthRelicCountsOnceAndTheConsolationPrizeIsNeverOwned) {
    Gain(INCREASE_MAX_HP_GAIN);
    Gain(MAX_HEALTH_LARGE);
    Gain(MAX_HEALTH_LARGE);
    EXPECT_EQ(TakeLogged("MAX_HEALTH_LARGE already exists"), 1);
    // The second copy is refused with a log entry and adds nothing; removing the relic then takes
    // back 50.
    EXPECT_EQ(health->Value(), 151);
    relics->RemoveRelic(MAX_HEALTH_LARGE);
    EXPECT_EQ(health->Value(), 101);

    relics->AddRelic(relics->consolationPrize);
    EXPECT_FALSE(relics->RelicEffectActive(NONE));
}

TEST_F(RelicsTest, LowHealthRelicsLightUpAtTheirThresholds) {
    Gain(LOW_HEALTH_GUARANTEED_CRIT);
    Gain(LOW_HEALTH_INCREASED_DAMAGE);
    int lit = 0;
    RelicManager::OnRelicEnabled.Add(&listener, [&] { ++lit; });
    // Both thresholds include their own value: 30 lights one relic and 25 lights both, while 31
    // lights none.
    for (const auto& [left, expected] : {std::pair{31.0f, 0}, {30, 1}, {25, 2}}) {
        lit = 0;
        health->Set(left);
        relics->UpdateHealthDependentRelics();
        EXPECT_EQ(lit, expected) << left;
    }
}

TEST_F(RelicsTest, AClassIsOfferedDistinctRelicsThatItDoesNotOwn) {
    for (const Class played : {Class::Nubbin, Class::Ravorare, Class::Zizezeva, Class::Dazirozeva}) {
        relics->Reset();
        relics->PopulateRelicPools(played);
        relics->SetupInternalRelicPools();
        // Starts with the class's own relic, so being offered that one fails as well.
        std::set<Ref<Relics::Relic>> gained{relics->LoadoutOf(played)->StartingRelics.at(0)};
        // One relic of each offer is taken, so the pool shrinks by one a round. It stops at three,
        // the last size that fills an offer.
        for (std::size_t left = relics->CommonRelicPool.size(); left >= 3; --left) {
            const auto offer = relics->GetMultipleRelicsOfRarity(3, RelicRarity::COMMON);
            ASSERT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
            ASSERT_TRUE(gained.insert(offer[0]).second) << offer[0]->Name();
            relics->AddRelic(offer[0]);
        }
    }
}

TEST_F(RelicsTest, AShortOfferIsFilledFromBelow) {
    Gain(IMMORTAL);  // with nothing owned, a debug build would refill the pools
    const auto boss = RelicWith(MATRYOSHKA), rare = RelicWith(CRITS_STACK), common = RelicWith(LONGER_AIMER);
    const auto prize = relics->consolationPrize;
    relics->BossRelicPool = {boss};
    relics->RareRelicPool = {rare};
    relics->CommonRelicPool = {common};
    relics->SetupInternalRelicPools();
    // Each lower pool gives its one relic before the prize pads the rest. Being offered doesn't
    // use a relic up, as the next calls show.
    EXPECT_THAT(relics->GetMultipleRelicsOfRarity(5, RelicRarity::BOSS), ElementsAre(boss, rare, common, prize, prize));
    // With false as the last argument nothing is filled in from below.
    EXPECT_THAT(relics->GetMultipleRelicsOfRarity(3, RelicRarity::RARE, false), ElementsAre(rare));
    // Even at a chance of 1 only one rare relic exists, so the second place falls back to a common
    // one.
    EXPECT_THAT(relics->GetMultipleCommonRelicsWithRareChance(2, 1), ElementsAre(rare, common));

    relics->AddRelic(rare);
    EXPECT_THAT(relics->GetMultipleCommonRelicsWithRareChance(2, 1), ElementsAre(common, prize));
    relics->AddRelic(common);
    // With the common pool used up, three requested relics shrink to a single prize.
    EXPECT_THAT(relics->GetMultipleRelicsOfRarity(3, RelicRarity::COMMON), ElementsAre(prize));
}

}  // namespace
