/*
 * Checks how the current target is chosen by key, by click and by the death of the one before. All
 * tests share the cast from SetUp and name enemies by their roster index, which follows the order
 * of the spawns and not their place on the field.
 */
#include "battle/flow/TargetingManager.h"
#include "battle/flow/TargetingUI.h"
#include "playtest/players/Hands.h"
#include "support/BattleTest.h"

namespace {

class TargetingTest : public BattleTest {
protected:
    void SetUp() override {
        // Index 0 stands in slot 6, 1 on the ground in slot 3, 2 in the air above it, and 3
        // nearest to the player in slot 0.
        Start({.roomChanges = "starterSpawns: [{ spawnData: Dummy, slot: 6 }, { spawnData: Dummy, slot: 3 },"
                              "{ spawnData: Dummy, slot: 3, spawnerType: FLYING }, { spawnData: Dummy, slot: 0 }]"});
    }

    static std::ptrdiff_t Target() {
        // With no target in the roster, the result is the list's size, 4, which matches none of
        // the indices.
        const auto& enemies = Roster()->Enemies;
        return std::ranges::find(enemies, Controller()->Get<Battle::TargetingManager>()->currentTarget()) -
               enemies.begin();
    }

    std::vector<std::ptrdiff_t> Cycle(const char* action) {
        std::vector<std::ptrdiff_t> visited;
        // One press for each enemy, so the last one has to wrap round to the start.
        for (int press = 0; press < 4; ++press) {
            hands.Tap(action);
            visited.push_back(Target());
        }
        return visited;
    }

    Hands hands{*this, Hands::Device::MOUSE};
};

TEST_F(TargetingTest, CyclingStartsAtTheNearestAndGoesColumnByColumn) {
    EXPECT_EQ(Target(), 3);
    EXPECT_THAT(Cycle("TargetRight"), testing::ElementsAre(2, 1, 0, 3));
    EXPECT_THAT(Cycle("TargetLeft"), testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(TargetingTest, AClickPicksATargetUnlessTheOrbIsInPlayOrTheTargetIsLocked) {
    const auto click = [this](int index) {
        hands.Press(EnemyAt(index)->GetInChildren<Battle::Enemies::TargetingUI>()->Object());
    };
    click(1);
    EXPECT_EQ(Target(), 1);

    EnemyAt(1)->targetLock = true;
    click(0);
    EXPECT_EQ(Target(), 1);

    // Unlocked first, so that only the orb in play can be what refuses the next click.
    EnemyAt(1)->targetLock = false;
    Fire();
    click(0);
    EXPECT_EQ(Target(), 1);
}

TEST_F(TargetingTest, RequestedDamageIsRoundedDownAndMovesOnFromTheDead) {
    Battle::TargetingManager::OnDamageTargetedEnemy(1000);
    Battle::TargetingManager::OnDamageTargetedEnemy(2.9f);
    // The first request kills the nearest enemy, which is still listed with 0. The second moves on
    // to index 1 and takes 2, not 2.9.
    EXPECT_THAT(EnemyHealths(), testing::ElementsAre(1000, 998, 1000, 0));
}

}  // namespace
