/*
 * Follows a bomb from the moment its peg is activated, through the hero's throw, to the damage it
 * does. PlayBomb is the common path: it fires, activates one bomb and waits for the next orb, by
 * which time the explosion must have been settled. Two tests break a link in that chain, the
 * animation event or the floor, and expect the same damage as usual.
 */
#include "battle/flow/NubbinBattleAnimationController.h"
#include "board/pegs/Bomb.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "support/BattleTest.h"

namespace {

using enum Relics::RelicEffect;
using testing::ElementsAre;

class BombThrowTest : public BattleTest {
protected:
    void PlayBomb(bool rigged) {
        Fire();
        const auto bomb = Controller()->GetInChildren<Bomb>();
        // Has to come before the activation, so that the bomb is already rigged when it is
        // counted.
        if (rigged) bomb->ConvertToRigged();
        // Raises the peg's event directly, so the orb does not have to hit the bomb.
        Peg::OnPegActivated(Peg::PegType::BOMB, bomb);
        ASSERT_TRUE(AwaitOrb());
    }
};

TEST_F(BombThrowTest, ABombHurtsEveryEnemyAndARiggedOneThePlayerToo) {
    const struct {
        BattleSetup setup;
        bool rigged;
        float damage, selfDamage;
    } cases[] = {
        {{}, false, 50, 0},
        {{}, true, 150, 3},
        {{.relics = {ALL_BOMBS_RIGGED, ADDITIONAL_BOMB_DAMAGE}}, true, 320, 3},
        {{.relics = {BOMBS_RESPAWN}, .ladderLevel = 12}, false, 20, 0},
        {{.orbs = std::vector(2, OrbWith("ReduceRiggedDamageThisTurn: {}")), .ladderLevel = 12}, true, 100, 3},
    };
    // Taken by value, because the setup is completed with its enemies below.
    for (auto [setup, rigged, damage, selfDamage] : cases) {
        setup.roomChanges = "starterSpawns: [{ spawnData: Dummy, slot: 3 }, { spawnData: Dummy, slot: 5 }]";
        Start(setup);
        PlayBomb(rigged);
        EXPECT_THAT(EnemyHealths(), ElementsAre(1000 - damage, 1000 - damage));
        EXPECT_EQ(PlayerHealth(), 100 - selfDamage);
    }
}

TEST_F(BombThrowTest, OnlyRiggedBombsStrengthenTheSapper) {
    Start({.roomChanges = "starterSpawns: [{ spawnData: { enemyPrefab: $SapperBoss }, slot: 5 }]"});
    // Both throws happen in one battle, the plain one first, so the buff has to go from 0 to 1.
    for (const bool rigged : {false, true}) {
        PlayBomb(rigged);
        EXPECT_EQ(EnemyAt(0)->GetDamageBuff(), rigged ? 1 : 0);
    }
}

TEST_F(BombThrowTest, AMissedThrowIsMadeUpForEvenAfterALateRelease) {
    Start();
    const auto hero = Scenes::Find<NubbinBattleAnimationController>();
    // With the animator off, no clip can report the moment of the throw.
    hero->Get<Animator>()->SetEnabled(false);
    // A report that comes with no bomb waiting must not count for the next throw.
    hero->LobPointReached();
    PlayBomb(false);
    EXPECT_THAT(EnemyHealths(), ElementsAre(950));
    TakeLogged("wasn't called");  // of the attack that follows the throw
}

TEST_F(BombThrowTest, ABombThatTouchesNothingStillExplodes) {
    Start();
    const auto floor = Scenes::FindNamed("StageFloor")->Get<Collider>();
    floor->SetEnabled(false);
    // The floor is missing only until the explosion, so whatever falls afterwards lands as usual.
    BattleController::OnBombDetonated.Add(&listener, [floor] { floor->SetEnabled(true); });
    PlayBomb(false);
    EXPECT_THAT(EnemyHealths(), ElementsAre(950));
}

TEST_F(BombThrowTest, RelicsAddStartingBombs) {
    Start({.relics = {DOUBLE_BOMBS_ON_MAP, ADDITIONAL_STARTING_BOMBS}});
    EXPECT_EQ(Controller()->Object().GetAllInChildren<Bomb>().size(), 2U + 8U);
}

}  // namespace
