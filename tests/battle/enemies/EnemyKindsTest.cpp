/*
 * Pins the habits of the ordinary enemies, mostly as the player's loss for each turn, the slot
 * they end in and the health they have left. Tables cover what many kinds share, and single tests
 * cover what is peculiar to one. A second group guards the flow of a turn: enemies that are held,
 * hit in the middle of a move or given silent animations must still finish, and must stand exactly
 * at their slot's spawn point.
 */
#include "battle/enemies/ShieldEnemy.h"
#include "board/pegs/PegManager.h"
#include "platform/animation/Animator.h"
#include "support/EnemyTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using EnemyKinds = EnemyTest;

TEST_F(EnemyKinds, EachKindHurtsThePlayerOnItsOwnTurns) {
    struct Case {
        Seat seat;
        // One entry for each turn, so its length also sets how many turns are played.
        std::vector<float> losses;
        int lastSlot;
    };
    const std::vector<Case> cases{
        {{"Dewdrop", 2}, {0, 0, 4, 4}, 0},
        {{"ThornWasp", 1, "FLYING"}, {0, 5}, 0},
        {{"Snapjaw", 4}, {0, 0, 5}, 0},
        {{"Knitter", 4}, {0, 1, 1}, 3},
        {{"PodSpitter", 5, "STATIONARY"}, {0, 0, 4, 0, 0, 4}, 5},
        {{"MouseArcher", 2}, {3, 0, 5}, 0},
        {{"PowderNewt", 0}, {5}, 0},
        {{"GutterGargoyle", 4}, {0, 7}, 4},
        {{"BogBaron", 3}, {0, 10, 10}, 2},
        {{"DrillWorm", 3}, {0, 0, 12}, 5},
    };
    for (const auto& [seat, losses, lastSlot] : cases) {
        SCOPED_TRACE(seat.enemy);
        Meet({seat});
        EXPECT_THAT(EnemyTurns(static_cast<int>(losses.size())), ElementsAreArray(losses));
        EXPECT_EQ(SlotOf(EnemyAt(0)), lastSlot);
        // Stationary enemies stand a little to the right of their slot's point.
        const float offset = seat.row == "STATIONARY" ? 1.3f : 0;
        EXPECT_NEAR(EnemyAt(0)->Object().Position().x, Roster()->GetSpawnPointForGroundSlot(lastSlot).x + offset,
                    0.01f);
    }
}

TEST_F(EnemyKinds, ShootersOfOneGroupTakeTurns) {
    Meet({{"PodSpitter", 3, "STATIONARY"}, {"PodSpitter", 4, "STATIONARY"}, {"PodSpitter", 5, "STATIONARY"}});
    // Alone, a PodSpitter shoots on every third turn, as in the table above. Three of them stagger
    // their shots, so the player loses 4 each turn instead of 12 at once.
    EXPECT_THAT(EnemyTurns(4), ElementsAre(4, 4, 4, 4));
}

TEST_F(EnemyKinds, ThornsHoldEveryMoverForOneTurnAndTheTurnGoesOn) {
    for (const char* kind : {"Dewdrop", "MouseArcher", "GutterGargoyle", "DozeBrick", "BogBaron", "DrillWorm"}) {
        for (const bool isStunned : {false, true}) {
            SCOPED_TRACE(kind);
            Meet({{kind, 4}});
            const Vec2 start = EnemyAt(0)->Object().Position();
            EnemyAt(0)->ApplyStatusEffect({Status::Thorned, 1});
            // The flag becomes the intensity: 0 for the plain case, 1 for the stunned one.
            EnemyAt(0)->ApplyStatusEffect({Status::Stunned, isStunned});

            // Thorns hold the feet only, so the archer still shoots unless it is stunned. The
            // std::string makes this compare text, not pointers.
            const bool shoots = kind == std::string("MouseArcher") && !isStunned;
            EXPECT_THAT(EnemyTurns(1), ElementsAre(shoots ? 3 : 0));
            EXPECT_EQ(Vec2(EnemyAt(0)->Object().Position()), start);
        }
    }
}

TEST_F(EnemyKinds, ThornsPrickThoseWhoLeapPast) {
    Meet({{"Dummy", 3}, {"Dummy", 4}});
    EnemyAt(0)->ApplyStatusEffect({Status::Thorned, 2});
    EnemyTurns(1);
    // The thorned Dummy is held in slot 3, so the other one has to leap over it from 4 to 2,
    // losing 16 on the way.
    EXPECT_EQ(SlotOf(EnemyAt(1)), 2);
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000, 984));
}

TEST_F(EnemyKinds, ABlockedArcherShootsAndTicksTwiceUnlessStunned) {
    Meet({{"Barricade", 0}, {"MouseArcher", 1}});
    const auto archer = EnemyAt(1);
    archer->ApplyStatusEffect({Status::Stunned, 1});
    EXPECT_THAT(EnemyTurns(1), ElementsAre(0));
    archer->ApplyStatusEffect({Status::Poison, 3});
    EXPECT_THAT(EnemyTurns(1), ElementsAre(3));
    // Poison of 3 costs 30 and then 20 within a single turn, because the blocked archer ticks
    // twice.
    EXPECT_EQ(archer->CurrentHealth, 110 - 30 - 20);
}

TEST_F(EnemyKinds, BlindnessMakesAllButTheBatMiss) {
    Meet({{"Dewdrop", 0}, {"EchoBat", 0, "FLYING"}, {"Capling", 1}});
    for (const auto& enemy : Roster()->Enemies) enemy->ApplyStatusEffect({Status::Blind, 101});
    // The Dewdrop is already in reach and would add 4 a turn if it hit, so the 7 is the bat's
    // alone.
    EXPECT_THAT(EnemyTurns(2), ElementsAre(7, 7));
    EXPECT_FALSE(Statuses()->HasEffect(Status::Confusion));
}

TEST_F(EnemyKinds, APuffballBurstsOnThePlayer) {
    // The Dummy keeps the battle going after the Puffball is gone, and its full health shows that
    // the burst spares other enemies.
    Meet({{"Puffball", 0}, {"Dummy", 6}});
    EXPECT_THAT(EnemyTurns(2), ElementsAre(11, 0));
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000));
}

TEST_F(EnemyKinds, HelpersAlternateBetweenShootingAndHelping) {
    Meet({{"DrummerHare", 4}, {"SnailApothecary", 5}});
    EnemyAt(0)->Damage(50);
    AwaitEnemies();
    // Both shoot on the first and third turns and help on the second, after which each shot has
    // risen from 1 to 2. The wounded hare regains 20 and ends at 100.
    EXPECT_THAT(EnemyTurns(3), ElementsAre(1 + 1, 0, 2 + 2));
    EXPECT_THAT(EnemyHealths(), ElementsAre(130 - 50 + 15 + 5, 55));
}

TEST_F(EnemyKinds, AShieldTakesShotsUntilItBreaks) {
    Meet({{"ShieldBearer", 5}});
    // Fetched before the shots, while the shield is still whole.
    const auto shield = EnemyAt(0).As<ShieldEnemy>()->shield();
    PlayTurn(10);
    EXPECT_EQ(shield->CurrentHealth, 40);
    // Ten hits are worth 50, more than the 40 the shield has left, yet the bearer stands at 120.
    // Only the third shot reaches it and takes 50.
    PlayTurn(10);
    EXPECT_THAT(EnemyHealths(), ElementsAre(120));
    PlayTurn(10);
    EXPECT_THAT(EnemyHealths(), ElementsAre(70));
}

TEST_F(EnemyKinds, AMirrorThrowsBackAGrowingShare) {
    // Overriding the share fixes the numbers: a shot of 50 returns 10 percent, which is 5, and the
    // next returns 20 percent, which is 10.
    Meet({{"{ base: VainMirror, components: { EnemyReflectProjectile: { reflectPercent: 10, reflectIncrease: 10 } } }",
           6}});
    PlayTurn(10);
    PlayTurn(10);
    // Gives the last reflected projectile time to land.
    Advance(2);
    EXPECT_EQ(PlayerHealth(), 100 - 5 - 10);
}

TEST_F(EnemyKinds, PegsChipAtTheCairn) {
    Meet({{"Cairn", 6}});
    PlayTurn(20);
    // Each of the 20 pegs chips off 4 at once; the shot itself, worth 100, is capped at 80. That
    // leaves 240.
    EXPECT_THAT(EnemyHealths(), ElementsAre(400 - 20 * 4 - 80));
}

TEST_F(EnemyKinds, PegsStruckFasterThanTheCairnFlinchesHoldItOnlyUntilTheLastFlinchEnds) {
    Meet({{"Cairn", 6}});
    const auto cairn = EnemyAt(0);
    // Four seconds of overlapping flinches: the Cairn has to count as acting throughout, and to be
    // free again soon after the last.
    for (int peg = 0; peg < 40; ++peg) {
        Strike(1);
        Advance(0.1f);
        ASSERT_TRUE(cairn->CurrentlyActing) << "after peg " << peg;
    }
    Advance(0.5f);
    EXPECT_FALSE(cairn->CurrentlyActing);
    EXPECT_EQ(cairn->CurrentHealth, 400 - 40 * 4);
}

TEST_F(EnemyKinds, EachTimeAnEnemyAfflictsThePlayerItAddsItsOwnAmount) {
    const struct {
        std::vector<Seat> cast;
        Status status;
        std::vector<int> strengths;  ///< at the start, then after each of the enemies' turns
    } cases[] = {
        {{{"LaundryGhost", 0}}, Status::Blind, {0, 8, 16, 24}},
        {{{"OverdueBook", 3}, {"OverdueBook", 4}}, Status::Confusion, {4, 4}},
    };
    for (const auto& [cast, status, strengths] : cases) {
        SCOPED_TRACE(cast.front().enemy);
        Meet(cast);
        EXPECT_EQ(Statuses()->EffectStrength(status), strengths.front());
        for (std::size_t turn = 1; turn < strengths.size(); ++turn) {
            EnemyTurns(1);
            EXPECT_EQ(Statuses()->EffectStrength(status), strengths[turn]) << "turn " << turn;
        }
    }
}

TEST_F(EnemyKinds, ShieldedPegsFeedArmourWhichIsThenThrown) {
    Meet({{"SirStag", 2}});
    const auto shields = [] { return Controller()->pegManager()->CountShieldPegsOnBoard(); };
    ASSERT_EQ(shields(), 5);
    // The armour gathered from the shielded pegs goes into the second, stronger attack, so neither
    // shields nor armour remain.
    EXPECT_THAT(EnemyTurns(2), ElementsAre(3, 9));
    EXPECT_EQ(shields(), 0);
    EXPECT_FALSE(EnemyAt(0)->HasEffect(Status::Bulwark));
}

TEST_F(EnemyKinds, AKeepersShieldsBreakWithIt) {
    Meet({{"Grandfather", 4}, {"Grandfather", 6}});
    ASSERT_EQ(Controller()->pegManager()->CountShieldPegsOnBoard(), 6);
    EnemyAt(0)->Damage(5000);
    // Half the shields go at the moment of death, before any time has passed.
    EXPECT_EQ(Controller()->pegManager()->CountShieldPegsOnBoard(), 3);
}

TEST_F(EnemyKinds, AWormHitAsItBurrowsComesUpAtOnce) {
    Meet({{"DrillWorm", 3}});
    const auto worm = EnemyAt(0);
    EnemyTurns(1);
    // The turn is started by hand so that it can be interrupted halfway; EnemyTurns would play it
    // to its end.
    Roster()->TakeTurns();
    ASSERT_TRUE(StepUntil([&] { return worm->Get<Animator>()->IsInState("Burrow"); }));
    worm->Damage(1);
    AwaitEnemies();
    // Leaves time for a late callback or time-out to show itself before the log and the position
    // are checked.
    Advance(3.5f);
    EXPECT_EQ(TakeLogged("timed out"), 0);
    EXPECT_LT(SlotOf(worm), 3);
    EXPECT_EQ(worm->Object().Position(), Roster()->GetSpawnPointForGroundSlot(SlotOf(worm)));
}

TEST_F(EnemyKinds, AClipThatNeverReportsCannotHangTheTurn) {
    // The worm burrows only on its second turn, so it needs two turns to reach the silent clip.
    for (const auto& [kind, turns] : {std::pair{"DrillWorm", 2}, {"BogBaron", 1}}) {
        SCOPED_TRACE(kind);
        // Doubled braces are literal ones in the format string; only the single pair takes the
        // enemy's name.
        Meet({{fmt::format("{{ base: {}, components: {{ Animator: {{ animations: EnemyAnimations }} }} }}", kind), 3}});
        EnemyTurns(turns);
        // The guard has to step in exactly once, and the enemy must still arrive at a new slot.
        EXPECT_EQ(TakeLogged("timed out"), 1);
        EXPECT_LT(SlotOf(EnemyAt(0)), 3);
        EXPECT_EQ(EnemyAt(0)->Object().Position(), Roster()->GetSpawnPointForGroundSlot(SlotOf(EnemyAt(0))));
    }
}

}  // namespace
