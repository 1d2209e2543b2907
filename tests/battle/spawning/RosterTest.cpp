/*
 * Checks how enemies fill, act in and move along the three rows of slots, and how waves add to
 * them. Meet starts a fight from a list of enemies, with optional wave data built by Wave, and
 * EnemyAt then refers to them by their order in the roster. Some tests call the slot arithmetic
 * directly, while the others play turns and read positions, health and the log.
 */
#include "battle/spawning/Spawner.h"
#include "support/EnemyTest.h"

using Battle::Enemies::Enemy;
using testing::ElementsAre;

namespace {

class Slots : public EnemyTest {
protected:
    // The doubled braces are fmt escapes for single ones. The result ends in a comma, so that
    // waves can be joined by plain concatenation.
    static std::string Wave(const char* row, const char* spawnPoint,
                            const std::vector<std::pair<int, std::string>>& spawns) {
        std::string data;
        for (const auto& [turn, spawn] : spawns)
            data += fmt::format("{{ turnNumber: {}, spawnData: {} }}, ", turn, spawn);
        return fmt::format("{{ waveType: {}, spawnPoint: {}, waveData: [{}] }}, ", row, spawnPoint, data);
    }
};

TEST_F(Slots, EnemiesActColumnByColumnGroundThenAirThenRooted) {
    const std::string rooted = "{ base: PodSpitter, components: { StationaryEnemy: { AttackChargeLength: 0 } } }";
    // Listed out of acting order, so that the blows cannot come out right by order of creation.
    // Column 0 holds an enemy in each row and gives 5, 5 and 4; the Knitter in column 1 follows
    // with 1.
    Meet({{"Knitter", 1},
          {rooted, 0, "STATIONARY"},
          {"ThornWasp", 0, "FLYING"},
          {"Dummy", 0},
          {"Dummy", 3},
          {"Dummy", 4}});
    std::vector<float> blows;
    Enemy::OnEnemyAttack.Add(&listener, [&](float damage, auto, auto) { blows.push_back(damage); });

    EnemyTurns(1);

    EXPECT_THAT(blows, ElementsAre(5, 5, 4, 1));
    // The walkers also move from the front: the Dummy in slot 3 steps to 2 first, which frees 3
    // for the one behind it.
    EXPECT_EQ(SlotOf(EnemyAt(4)), 2);
    EXPECT_EQ(SlotOf(EnemyAt(5)), 3);
}

TEST_F(Slots, AWalkerTakesTheFrontOfItsStrideOrElseTheShortestLeap) {
    struct Case {
        std::string row;
        int stride, leap, expected;
    };
    const auto someone = Content::GetTemplate("Dewdrop")->Get<Enemy>();
    // The walker is the last x of a row and moves towards slot 0. In "...xx" its stride of 1 is
    // blocked at slot 3, so it leaps to 2, the nearest free slot. In "..xxx" a leap of 2 reaches
    // nothing free, so it stays at 4. A stride of 2 over clear ground goes the full way, from 5 to
    // 3.
    for (const auto& [row, stride, leap, expected] :
         {Case{"....x", 1, 2, 3}, {"...xx", 1, 3, 2}, {"..xxx", 1, 2, 4}, {".....x", 2, 2, 3}, {"xx", 3, 5, 1}}) {
        EnemyManager::Row slots;
        for (const char mark : row) slots.push_back({.Enemy = mark == 'x' ? someone : nullptr});
        EXPECT_EQ(EnemyManager::CalculateMovement(slots, static_cast<int>(row.size()) - 1, stride, leap), expected)
            << row;
    }
}

TEST_F(Slots, ASplashCoversTheRowsAskedFor) {
    using enum Battle::Attacks::AoeAttack::AoeType;
    Meet({{"Dummy", 2},
          {"Dummy", 3},
          {"Dummy", 4},
          {"ThornWasp", 4, "FLYING"},
          {"PodSpitter", 3, "STATIONARY"},
          {"PodSpitter", 4, "STATIONARY"}});
    const auto splash = [](int target, EnemyManager::AoeType type, int rows) {
        return Roster()->GetSplashRangeEnemies(EnemyAt(target), 1, type, static_cast<EnemyManager::SlotType>(rows));
    };
    // A range of 1 around slot 3 covers slots 2 to 4 on the ground. BEHIND drops slot 2, and a row
    // value of 1 adds the flyer in slot 4.
    EXPECT_THAT(splash(1, SIDE, 0), ElementsAre(EnemyAt(0), EnemyAt(1), EnemyAt(2)));
    EXPECT_THAT(splash(1, BEHIND, 1), ElementsAre(EnemyAt(1), EnemyAt(2), EnemyAt(3)));
    EXPECT_THAT(splash(4, SIDE, 3), ElementsAre(EnemyAt(1), EnemyAt(2), EnemyAt(3), EnemyAt(4)));
}

TEST_F(Slots, WavesComeOnTheirTurnWaitForRoomAndHurryToAnEmptyStage) {
    Meet({},
         Wave("GROUND", "$GroundSpawnPoint",
              {{0, SpawnOf("FrailDummy")}, {1, SpawnOf("Dewdrop")}, {9, SpawnOf("Dummy")}, {7, SpawnOf("ThornWasp")}}));
    // The stun keeps the FrailDummy on the entry slot, so the Dewdrop due on turn 1 has to wait a
    // turn before it can enter.
    EnemyAt(0)->ApplyStatusEffect({Status::Stunned, 1});
    PlayTurn(0);
    EXPECT_THAT(EnemyHealths(), ElementsAre(20));
    PlayTurn(0);
    EXPECT_THAT(EnemyHealths(), ElementsAre(20, 45));

    // Four hits kill the FrailDummy with 20 health and nine kill the Dewdrop with 45. The empty
    // stage then calls in the ThornWasp, due on turn 7, ahead of the Dummy due on turn 9 although
    // the Dummy is listed first.
    PlayTurn(4);
    PlayTurn(9);
    EXPECT_THAT(EnemyHealths(), ElementsAre(35));
    // The wave names a ground spawn point, but a flyer enters at the flying one.
    EXPECT_EQ(EnemyAt(0)->Object().Position(), Roster()->GetFlyingSpawnPoint());
}

TEST_F(Slots, AnEnemyRefusedItsSlotLeavesTheScene) {
    const std::string wave = Wave("GROUND", "none", {{0, SpawnOf("GutterGargoyle")}});
    // Two equal waves want the same place on the same turn. The second enemy is refused with one
    // logged error, and its object must be gone from the scene too.
    Meet({}, wave + wave);
    EXPECT_EQ(TakeLogged("Attempted to overwrite existing enemy!"), 1);
    EXPECT_EQ(Scenes::FindAll<Enemy>().size(), 1u);
}

TEST_F(Slots, ASpawnWithoutASlotIsDroppedSoTheBattleCanBeWon) {
    // The first spawn names no slot and ends up as -1, which is logged and dropped. If it still
    // counted as an enemy, killing the one in slot 2 would not end the battle.
    Meet({}, Wave("STATIONARY", "$StationarySpawnPoint", {{0, SpawnOf("PodSpitter")}, {0, SpawnOf("PodSpitter", 2)}}));
    EXPECT_EQ(TakeLogged("stationary enemy in slot -1 when array is only size 7"), 1);
    EXPECT_EQ(SlotOf(EnemyAt(0)), 2);
    PlayTurn(9);
    EXPECT_TRUE(IsOver());
}

TEST_F(Slots, ASilentSpawnPointCannotHangTheBattle) {
    // This animator has an Open state but announces nothing when it gets there, so the wait for it
    // ends by timing out. The Dummy still enters.
    const char* silent = "{ components: { Animator: { animations: { states: { Shut: {}, Open: { on: spawn } } } } } }";
    Meet({}, Wave("GROUND", silent, {{0, SpawnOf("Dummy")}}));
    EXPECT_TRUE(StepUntil([] { return CurrentState() == State::AWAITING_SHOT; }));
    EXPECT_EQ(TakeLogged("timed out"), 1);
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000));
}

}  // namespace
