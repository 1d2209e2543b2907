/*
 * Plays through the battles of the three acts with a fixed, plain deck and checks that each is won
 * within a limit of shots. The number of hits in a shot depends on the act and on whether the
 * battle is a boss fight, so a change to an enemy's health or damage shows up here as a lost or
 * overlong battle.
 */
#include "run/data/MapDataBattle.h"
#include "support/EnemyTest.h"

namespace {

using Cast = EnemyTest;

// The player here never picks a target and has no relic, and every shot is worth what is usual in its act.
TEST_F(Cast, EveryBattleIsWonInAFairNumberOfUsualShots) {
    struct Act {
        std::string name;
        int hits, hitsAtItsEnd;
    };
    for (const auto& battle : Content::All<Data::MapDataBattle>()) {
        for (const auto& [act, hits, hitsAtItsEnd] : {Act{"Forest", 8, 12}, {"Castle", 24, 32}, {"Mine", 60, 76}}) {
            const std::string room = battle->Name();
            // Room names begin with their act, so this picks the row whose hit counts apply.
            if (!room.starts_with(act)) continue;
            SCOPED_TRACE(room);
            BattleSetup setup;
            setup.orbs.assign(7, "PlainOrb");
            setup.room = room;
            setup.roomChanges = "pegLayout: { PegLayoutPrefab: $SparringPegs }";
            Start(setup);

            const bool isBoss = battle->grantedRelicRarity == Relics::RelicRarity::BOSS;
            int shots = 0;
            // The cap lies above both limits below, so a battle that cannot be won ends as a
            // failed expectation instead of running forever.
            for (; !IsOver() && shots < 20; ++shots) {
                Fire();
                // Hits are credited directly, so the result does not hang on how the orb bounces.
                // A Castle boss gets 32 for each shot.
                for (int hit = 0; hit < (isBoss ? hitsAtItsEnd : hits); ++hit) Controller()->AddPeg(1, 0);
                ASSERT_TRUE(AwaitOrb());
            }
            // The loop also stops on a defeat, and only this tells the two apart.
            EXPECT_GT(PlayerHealth(), 0);
            EXPECT_LE(shots, isBoss ? 16 : 12);
        }
    }
}

}  // namespace
