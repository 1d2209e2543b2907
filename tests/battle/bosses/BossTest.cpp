/*
 * Plays boss fights from start to finish or up to a telling turn, and pins their rhythm in exact
 * numbers. Enter loads a whole room by name, while Meet seats a hand-picked cast. EnemyTurns then
 * runs the enemies alone and yields the player's loss for each turn, and PlayTurn adds a shot of
 * the given number of hits. Enemies are reached by their index in the roster, which shifts when
 * one dies, and a battle's end comes some steps after the deciding blow, so it is awaited with
 * StepUntil.
 */
#include "battle/bosses/SlimeBoss.h"
#include "board/pegs/Bomb.h"
#include "board/slots/SpecialSlotController.h"
#include "run/achievements/AchievementManager.h"
#include "support/EnemyTest.h"

using Nubbin::Achievements::AchievementId;
using Nubbin::Achievements::AchievementManager;
using testing::Each;
using testing::ElementsAre;

namespace {

class Bosses : public EnemyTest {
protected:
    static Vec2 PlayerPosition() { return Scenes::FindWithTag("Player")->Position(); }
};

TEST_F(Bosses, BeatingEachEarnsItsAchievement) {
    using enum Nubbin::Achievements::AchievementData::AchievementId;
    const std::vector<std::pair<std::string, AchievementId>> fights{
        {"ForestBossMole", DEFEAT_MOLE_BOSS},         {"ForestBossMoleTree", DEFEAT_MOLE_TREE},
        {"ForestBossSlime", DEFEAT_SLIME_BOSS},       {"ForestBossLamplighter", DEFEAT_FOREST_BOSS3},
        {"CastleBossWall", DEFEAT_WALL_BOSS},         {"CastleBossBallista", DEFEAT_BALLISTA_BOSS},
        {"CastleBossMoonQueen", DEFEAT_CASTLE_BOSS3}, {"MineBossBrick", DEFEAT_BRICK_BOSS},
        {"MineBossSapper", DEFEAT_SAPPER_BOSS},       {"MineBossDragon", DEFEAT_DRAGON_BOSS}};
    for (const auto& [room, achievement] : fights) {
        SCOPED_TRACE(room);
        Enter(room);
        // Checked before the blow, so that an unlock seen afterwards must come from this fight.
        EXPECT_FALSE(AchievementManager::IsUnlocked(achievement));
        // Walks a copy of the list, because a death during the loop may change the roster and
        // invalidate its iterators.
        for (const auto& enemy : std::vector(Roster()->Enemies)) {
            if (enemy->HasType(Battle::Enemies::Enemy::EnemyType::Boss)) enemy->Damage(8000);
        }
        EXPECT_TRUE(StepUntil([id = achievement] { return IsOver() && AchievementManager::IsUnlocked(id); }));
    }
}

TEST_F(Bosses, TheMoleLeavesPupsInItsHolesAndABombOnTheBoard) {
    Enter("ForestBossMole");
    // Counted before the turns, since the room may start with bombs of its own; only the
    // difference of one matters.
    const auto bombs = Controller()->Object().GetAllInChildren<Bomb>().size();
    EXPECT_THAT(EnemyTurns(3), ElementsAre(0, 0, 15));

    EXPECT_EQ(SlotOf(EnemyAt(0)), 5);
    // The mole comes first, followed by two pups of 15 health that joined the roster during the
    // three turns.
    EXPECT_THAT(EnemyHealths(), ElementsAre(360, 15, 15));
    EXPECT_EQ(SlotOf(EnemyAt(2)), 0);
    EXPECT_EQ(Controller()->Object().GetAllInChildren<Bomb>().size(), bombs + 1);
}

TEST_F(Bosses, TheSlimeMovesTheLauncherThenEngulfsThePlayerUntilItDies) {
    Meet({{"SlimeKingBoss", 4}});
    const Vec2 home = PlayerPosition();
    std::vector<float> launches;
    for (int turn = 0; turn < 5; ++turn) {
        PlayTurn(2);
        launches.push_back(Controller()->pachinkoBallSpawnLocation.x);
    }
    // One launcher position for each turn: three aim points, then -6 from the fourth turn on, when
    // the player has been swallowed and lifted.
    EXPECT_THAT(launches, ElementsAre(-4, 4, 0, -6, -6));
    EXPECT_EQ(PlayerHealth(), 89);
    EXPECT_GT(PlayerPosition().y, home.y);

    // Read only after the engulfing, so the drop below can come from nothing but a shot fired
    // inside the slime.
    const float health = EnemyAt(0)->CurrentHealth;
    PlayTurn(2);
    EXPECT_LT(EnemyAt(0)->CurrentHealth, health) << "shots from inside hit too";

    EnemyAt(0)->Damage(1000);
    // The player needs a moment to come back down after the slime's death.
    Advance(1);
    EXPECT_FLOAT_EQ(PlayerPosition().y, home.y);
}

TEST_F(Bosses, ASlimeWithoutAimPointsLeavesTheLauncher) {
    Meet({{"SlimeKingBoss", 4}});
    // With no aim points to choose from, the turn must still run through and leave the launcher at
    // its usual place.
    EnemyAt(0)->Get<Battle::SlimeBoss>()->regularAimPositions.clear();
    PlayTurn(1);
    EXPECT_EQ(Controller()->pachinkoBallSpawnLocation, Vec2(0, 4));
}

TEST_F(Bosses, TheWallEatsItsWayToThePlayer) {
    Enter("CastleBossWall");
    std::vector<int> slots;
    for (int turn = 0; turn < 12; ++turn) {
        EXPECT_THAT(EnemyTurns(1), Each(0));
        slots.push_back(SlotOf(EnemyAt(0)));
    }
    // The wall pauses on 8, 6 and 4, then advances a slot each turn until it reaches 0, without
    // hurting the player on the way.
    EXPECT_THAT(slots, ElementsAre(8, 8, 7, 6, 6, 5, 4, 4, 3, 2, 1, 0));
    EXPECT_EQ(Roster()->Enemies.size(), 1u);

    // Started directly instead of through EnemyTurns, because this thirteenth turn ends the
    // battle. IsOver holds for a defeat too, hence the check of the player's health.
    Roster()->TakeTurns();
    EXPECT_TRUE(StepUntil(IsOver));
    EXPECT_LE(PlayerHealth(), 0);
}

TEST_F(Bosses, TheBallistaShootsThroughItsOwnSide) {
    Meet({{"BallistaBoss", 6, "STATIONARY"}, {"Dummy", 4}, {"TinSquire", 5}});
    EXPECT_THAT(EnemyTurns(3), ElementsAre(0, 0, 18));
    // The shot that costs the player 18 takes ten times as much, 180, from the Dummy. Only two
    // healths are left because the TinSquire did not survive it.
    EXPECT_THAT(EnemyHealths(), ElementsAre(1320, 1000 - 180));
}

TEST_F(Bosses, TheDragonInhalesBreathesAndBites) {
    Enter("MineBossDragon");
    std::string zone;
    // Both requests write to one string, so their order is checked along with their number.
    Battle::SpecialSlotController::PlaceInhaleZoneRequest.Add(&listener, [&] { zone += '+'; });
    Battle::SpecialSlotController::RemoveInhaleZoneRequest.Add(&listener, [&] { zone += '-'; });
    const float home = PlayerPosition().x;
    const float jaws = EnemyAt(0)->Object().FindChild("InhaleTarget")->Position().x;

    // The share is how far the player has been drawn from home to the jaws. Three inhaling turns
    // bring it from 1/3 to 1, the breath costs 12 there, the bite costs 16 and puts the player
    // back, and the cycle starts again at 1/3.
    for (const auto& [loss, share] : {std::pair{0, 1 / 3.0f}, {0, 2 / 3.0f}, {0, 1}, {12, 1}, {16, 0}, {0, 1 / 3.0f}}) {
        EXPECT_THAT(EnemyTurns(1), ElementsAre(loss));
        Advance(1);
        EXPECT_NEAR(PlayerPosition().x, Math::Lerp(home, jaws, share), 0.01f);
    }
    EXPECT_EQ(zone, "++-+");
}

TEST_F(Bosses, TheRootedOnesKeepTheirRhythms) {
    Meet({{"MoleTreeBoss", 6, "STATIONARY"}});
    EXPECT_THAT(EnemyTurns(4), ElementsAre(0, 10, 0, 10));

    Meet({{"LamplighterBoss", 6, "STATIONARY"}, {"Barricade", 3}});
    EnemyAt(0)->Damage(100);
    // Lets the reaction to the hit finish before the turns begin.
    AwaitEnemies();
    EXPECT_THAT(EnemyTurns(6), ElementsAre(5, 5, 5, 0, 0, 6));
    // Of the 100 health lost, 30 comes back within the six turns, leaving 470.
    EXPECT_EQ(EnemyAt(0)->CurrentHealth, 540 - 100 + 25 + 5);

    // Armour of 28, 70 and then 126, of which a tenth is thrown.
    Meet({{"MoonQueenBoss", 6, "STATIONARY"}});
    EXPECT_THAT(EnemyTurns(3), ElementsAre(5, 5, 13));

    Meet({{"SapperBoss", 6, "STATIONARY"}});
    EXPECT_THAT(EnemyTurns(2), ElementsAre(0, 7));
    const auto bombs = Controller()->Object().GetAllInChildren<Bomb>();
    EXPECT_TRUE(std::ranges::all_of(bombs, [](Ref<Bomb> bomb) { return bomb->isRigged; }));
}

TEST_F(Bosses, BricksCircleAndOneThatLosesItsSlotCanStillBeBeaten) {
    Enter("MineBossBrick");
    // Held by reference, since the test follows this one brick whatever happens to the roster.
    const auto grim = EnemyAt(0);
    std::vector<std::pair<int, bool>> corners;
    for (int turn = 0; turn < 4; ++turn) {
        EnemyTurns(1);
        corners.emplace_back(SlotOf(grim), grim->IsFlying);
        EXPECT_EQ(Roster()->FlyingEnemyCount(), 2);
    }
    // One full circle: down from the air in slot 4, forward to slot 3 on the ground, then up
    // again.
    EXPECT_THAT(corners, ElementsAre(std::pair{4, true}, std::pair{4, false}, std::pair{3, false}, std::pair{3, true}));

    // The stunned brick stays put while the others move on, which costs it its slot.
    grim->ApplyStatusEffect({Status::Stunned, 1});
    EnemyTurns(1);
    ASSERT_EQ(SlotOf(grim), EnemyManager::NO_SLOT);
    // The damage must reach a brick that stands in no slot, or the battle could never be won.
    Battle::Enemies::Enemy::OnAllEnemiesDamaged(8000);
    EXPECT_TRUE(StepUntil(IsOver));
}

TEST_F(Bosses, OnlyBricksBrokenBeforeTheirFirstTurnIsOverEarnTheQuickWin) {
    // The case that must not earn the achievement runs first, so an unlock from the other case
    // cannot leak into it.
    for (const int turns : {1, 0}) {
        SCOPED_TRACE(turns);
        Enter("MineBossBrick");
        if (turns > 0) PlayTurn(1);
        Battle::Enemies::Enemy::OnAllEnemiesDamaged(8000);
        ASSERT_TRUE(StepUntil(IsOver));
        EXPECT_EQ(AchievementManager::IsUnlocked(AchievementId::DEFEAT_ANY_BOSS_FIRST_TURN), turns == 0);
    }
}

TEST_F(Bosses, ABrickInTheLastSlotStaysThere) {
    Meet({{"DozeBrick", 6, "FLYING"}});
    EnemyTurns(2);
    EXPECT_EQ(SlotOf(EnemyAt(0)), 6);
}

}  // namespace
