/*
 * Plays turns of a battle and checks the order of events, the damage dealt and the state the
 * battle rests in. A test sets up a fight with Start, subscribes to the static events it cares
 * about, then drives the battle through PlayTurn, or through Fire, Strike and AwaitOrb when it
 * must step in during a shot. Subscriptions come after Start, so the logs hold what the turn
 * itself announces and not the setup. The expected numbers rest on a few rates seen throughout: 5
 * damage for a peg hit, 5 health for an enemy blow and 20 health for a FrailDummy.
 */
#include "board/pegs/RegularPeg.h"
#include "platform/ui/RectTransform.h"
#include "playtest/players/Hands.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "support/BattleTest.h"

namespace {

using enum Relics::RelicEffect;
using Battle::StatusEffects::StatusEffectType;
using testing::ElementsAre;

constexpr const char* ONE_FRAIL_DUMMY = "starterSpawns: [{ spawnData: FrailDummy, slot: 0 }]";
// The Dummy is due on turn 9, so when it enters after the first shot it is because the stage was
// emptied, not because its turn came.
constexpr const char* FRAIL_DUMMY_THEN_A_WAVE =
    "starterSpawns: [{ spawnData: FrailDummy, slot: 0 }], waveGroups: [{ waveData: [{ turnNumber: 9, spawnData: Dummy "
    "}] }]";

class TurnTest : public BattleTest {
protected:
    // Takes events without arguments only; those that carry some, such as OnEnemyDamaged, are
    // subscribed by hand. The name is captured by copy because the handler outlives this call.
    void Record(Event<>& event, std::string name) {
        event.Add(&listener, [this, name] { events.push_back(name); });
    }

    // Announcements in the order they were raised, so one list checks both what happened and when.
    std::vector<std::string> events;
};

TEST_F(TurnTest, ThePlayerAttacksThenTheEnemiesThenStatusesTickThenAnOrbIsDrawn) {
    Start();
    EnemyAt(0)->ApplyStatusEffect({StatusEffectType::Poison, 2});
    Record(BattleController::OnAttackStarted, "attack");
    Record(BattleController::OnPlayerAttackComplete, "handed over");
    Record(BattleController::OnTurnComplete, "turn over");
    Record(BattleController::OnBallCreationComplete, "draw");
    Battle::Enemies::Enemy::OnEnemyAttack.Add(&listener, [&] { events.emplace_back("blow"); });
    Battle::Enemies::Enemy::OnEnemyDamaged.Add(
        &listener, [&](Ref<Battle::Enemies::Enemy>, float damage) { events.push_back(fmt::format("{}", damage)); });

    // Three hits at 5 make the 15 in the log. The 20 comes from the two stacks of Poison, and its
    // place after the blow shows that statuses tick once the enemies have acted.
    PlayTurn(3);

    EXPECT_THAT(events, ElementsAre("attack", "15", "handed over", "blow", "20", "turn over", "draw"));
    EXPECT_EQ(PlayerHealth(), 95);
}

TEST_F(TurnTest, AReloadGivesTheEnemiesFreeTurns) {
    // An ordinary turn costs 5 health, and a deck of one orb reloads after every shot, which costs
    // another 5: 100, 90, 80. FREE_RELOAD spares the first reload only, giving 95 and then 85. At
    // ladder level 15 a reload costs 10, so a turn takes 15.
    const struct {
        BattleSetup setup;
        float afterFirstReload, afterSecondReload;
    } cases[] = {
        {{.orbs = {"PlainOrb"}}, 90, 80},
        {{.orbs = {"PlainOrb"}, .relics = {FREE_RELOAD}}, 95, 85},
        {{.orbs = {"PlainOrb"}, .ladderLevel = 15}, 85, 70},
    };
    for (const auto& [setup, afterFirstReload, afterSecondReload] : cases) {
        Start(setup);
        PlayTurn(1);
        EXPECT_EQ(PlayerHealth(), afterFirstReload);
        EXPECT_EQ(CurrentState(), State::AWAITING_SHOT) << "the orb is armed only when the enemies are done";
        PlayTurn(1);
        EXPECT_EQ(PlayerHealth(), afterSecondReload);
    }
}

TEST_F(TurnTest, ReloadRelicsActAtEachReload) {
    Start({.orbs = {"PlainOrb"}, .relics = {DAMAGE_ENEMIES_ON_RELOAD, STR_ON_RELOAD}});
    PlayTurn(1);
    // The shot deals its 5 before the reload deals 20. That reload also strengthens the next shot
    // to 7, and the second reload deals 40, which leaves 928.
    EXPECT_THAT(EnemyHealths(), ElementsAre(1000 - 5 - 20));
    PlayTurn(1);
    EXPECT_THAT(EnemyHealths(), ElementsAre(975 - 7 - 40));
}

TEST_F(TurnTest, OneDiscardIsAllowedForEachShot) {
    Start();
    Record(BattleController::OnOrbDiscarded, "discard");
    Discard();
    // The second discard before a shot is ignored: it raises no event, and the enemies get no turn
    // out of either one.
    Discard();
    EXPECT_THAT(events, ElementsAre("discard"));
    EXPECT_EQ(PlayerHealth(), 100);

    PlayTurn(1);
    Discard();  // the last orb, so the deck reloads
    EXPECT_THAT(events, ElementsAre("discard", "discard"));
    // The turn cost 5, and the reload set off by the discard cost 5 more. The shot in between is
    // what made a new discard possible.
    EXPECT_EQ(PlayerHealth(), 90);
}

TEST_F(TurnTest, ALethalDiscardOfTheLastOrbEndsTheBattle) {
    // The discard costs 4 of 3 health. As this is the sole orb, a reload would follow if the death
    // did not stop it, and the empty log shows that none started.
    Start({.orbs = {OrbWith("DamageSelfOnDiscard: { selfDamage: 4 }")}, .health = 3});
    Record(BattleController::OnReloadStarted, "reload");
    Discard();
    Advance(1);
    EXPECT_TRUE(IsOver());
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(TurnTest, TheHealthBarPreviewsTheSelfDamageThatWillReallyBeDealt) {
    Start(
        {.orbs = std::vector(2, OrbWith("AttackDamagesSelf: { selfDamage: 11 }")), .relics = {REDUCE_ORB_SELF_DAMAGE}});
    const auto bar = Statuses()->Object().FindDescendant("Track");
    // Turns the width of the preview into health points as a share of the track: with 100 health,
    // a preview one twentieth as wide as the track means 5. It has to be read before Fire, which
    // deals the damage.
    const float previewed =
        100 * bar->FindDescendant("Preview")->Get<RectTransform>()->Width() / bar->Get<RectTransform>()->Width();
    Fire();
    // The relic brings the orb's 11 down to 5, and both the preview and the real loss must show
    // the reduced figure.
    EXPECT_NEAR(previewed, 5, 0.01);
    EXPECT_EQ(PlayerHealth(), 95);
}

TEST_F(TurnTest, AClearedBoardEarnsItsAchievementOnlyWhileAchievementsAreOn) {
    using namespace Nubbin::Achievements;
    Start();
    for (const auto& peg : Controller()->Object().GetAllInChildren<RegularPeg>()) {
        // A RESET peg brings popped pegs back when it is hit, so every peg is made REGULAR before
        // it is popped.
        peg->ConvertPegToType(Peg::PegType::REGULAR);
        peg->PegActivated(false);
    }
    // The off case runs first, so that it cannot find an unlock left behind by the on case.
    for (const bool on : {false, true}) {
        AchievementManager::AchievementsOn = on;
        Controller()->CheckPegboardClearedAchievement();
        EXPECT_EQ(AchievementManager::IsUnlocked(AchievementId::CLEAR_PEGBOARD), on);
    }
}

TEST_F(TurnTest, AVictoryFoundAtTheEndOfTheLastOrbsTurnHappensOnceAndReloadsNothing) {
    Start({.orbs = {"PlainOrb"}, .roomChanges = ONE_FRAIL_DUMMY});
    // The hit takes the FrailDummy from 20 to 15 and the Poison's 20 finishes it. The win is thus
    // found while statuses tick, after the enemies' part of the turn, and with the deck already
    // empty.
    EnemyAt(0)->ApplyStatusEffect({StatusEffectType::Poison, 2});
    Record(BattleController::OnVictory, "victory");
    Record(BattleController::OnTurnComplete, "turn over");
    Record(BattleController::OnReloadStarted, "reload");
    PlayTurn(1);
    // Leaves time for a late reload or a second victory to show up in the log.
    Advance(5);
    EXPECT_THAT(events, ElementsAre("victory", "turn over"));
}

TEST_F(TurnTest, VictoryWaitsForMissilesInTheAir) {
    Start({.roomChanges = ONE_FRAIL_DUMMY});
    Record(BattleController::OnVictory, "victory");
    // Stands for a missile still in flight. Four hits deal exactly the dummy's 20 health, yet
    // victory is held back until the matching Resolve call.
    Roster()->CreateVictoryBlockingOperation();
    PlayTurn(4);
    Advance(1);
    EXPECT_THAT(events, testing::IsEmpty());

    Roster()->ResolveVictoryBlockingOperation();
    Step();
    EXPECT_THAT(events, ElementsAre("victory"));
}

TEST_F(TurnTest, DefeatLeadsToTheLoseScene) {
    // One blow of 5 is exactly lethal here.
    Start({.health = 5});
    PlayTurn(1);
    EXPECT_TRUE(StepUntil([] { return Scenes::Active()->Name() == "LoseScene"; }));
}

TEST_F(TurnTest, HitsAndSplitsCountWhileAWaveEntersInMidShot) {
    Start({.roomChanges = FRAIL_DUMMY_THEN_A_WAVE});
    Fire();
    // Empties the stage while the orb is still falling, which calls the wave in during the shot.
    EnemyAt(0)->ForceDestruction();
    ASSERT_TRUE(StepUntil([] { return CurrentState() == State::SPAWNING; }));
    Strike(3);
    // Announces a second ball without making one, so the battle waits for two endings. The test
    // has to supply the second itself through OnPachinkoBallDestroyed, or the shot would not
    // complete.
    PachinkoBall::OnAdditionalPachinkoBallCreated();

    Advance(6);
    EXPECT_EQ(CurrentState(), State::AWAITING_SHOT_COMPLETION) << "the split orb is still in play";
    PachinkoBall::OnPachinkoBallDestroyed(Orb());
    AwaitOrb();
    // The three hits made during SPAWNING still count, against the Dummy that has just entered:
    // 1000 - 15.
    EXPECT_THAT(EnemyHealths(), ElementsAre(985));
}

TEST_F(TurnTest, AnOrbDrawnWhileAWaveEntersCannotBeFiredIntoIt) {
    Start({.roomChanges = "starterSpawns: [{ spawnData: FrailDummy, slot: 0 }], waveGroups: [{ spawnPoint: "
                          "$GroundSpawnPoint, waveData: [{ turnNumber: 9, spawnData: Dummy }] }]"});
    int shots = 0;
    PachinkoBall::OnShotFired.Add(&listener, [&](Vec2) { ++shots; });
    Fire();
    Strike(4);
    // Waits for the moment when both are true: the wave is still entering and the next orb already
    // exists.
    ASSERT_TRUE(StepUntil([] { return CurrentState() == State::SPAWNING && Orb(); }));
    Advance(BattleController::BALL_DRAW_ANIM_TIME + 0.05f);
    ASSERT_EQ(CurrentState(), State::SPAWNING) << "the wave takes longer to enter than the orb to appear";
    EXPECT_FALSE(Orb()->IsAiming());
    // Clicks below the orb, where a shot would normally be aimed. The count must stay at 1, the
    // shot fired at the start.
    Hands(*this, Hands::Device::MOUSE).PressWorld(Vec2(Orb()->Object().Position()) + Vec2(0, -4));
    Step();
    EXPECT_EQ(shots, 1);

    ASSERT_TRUE(AwaitOrb());
    EXPECT_EQ(CurrentState(), State::AWAITING_SHOT);
    EXPECT_EQ(Roster()->Enemies.size(), 1U) << "the wave came on whole";
}

TEST_F(TurnTest, MultipleHitsAreRepeatedBeforeTheAttack) {
    Start();
    Fire();
    Peg::OnPegMultihit(Peg::PegType::RESET, Controller()->GetInChildren<Peg>(), 12);  // outlasts the orb's fall
    AwaitOrb();
    // Twelve repeated hits at 5 take 60 from 1000. The attack has to wait for all of them, even
    // though the orb is gone sooner.
    EXPECT_THAT(EnemyHealths(), ElementsAre(940));
}

TEST_F(TurnTest, SplitCopiesOfAFragileOrbCostTheDeckOneOrb) {
    Start();
    Fire();
    // Raises the event twice for the same orb, as two split copies would. The deck of three must
    // shrink to two, not to one.
    for (int copy = 0; copy < 2; ++copy) PachinkoBall::OnPachinkoBallPermanentDestruction(Orb()->Object());
    EXPECT_EQ(DeckManager::DeckSize(), 2);
}

TEST_F(TurnTest, AnExhaustedOrbLeavesTheBattleButNotTheRun) {
    const std::string orb = OrbWith("ProjectileAttack: { ExhaustOnFire: true }");
    Start({.orbs = {orb, orb}});
    PlayTurn(1);
    // The battle's deck loses the fired orb, while the deck of the run keeps both.
    EXPECT_EQ(Content::Get<DeckManager>("DeckManager")->battleDeck.size(), 1U);
    EXPECT_EQ(DeckManager::DeckSize(), 2);
}

TEST_F(TurnTest, ARefreshPegBringsPoppedPegsBack) {
    Start();
    Fire();
    Strike(6);
    auto popped = Controller()->Object().GetAllInChildren<Peg>();
    std::erase_if(popped, [](Ref<Peg> peg) { return !peg->IsDisabled(); });
    // Guards the check below: with no popped pegs, the loop would pass without testing anything.
    ASSERT_EQ(popped.size(), 6U);
    Strike(1, Peg::PegType::RESET);
    Step();
    for (const auto& peg : popped) EXPECT_FALSE(peg->IsDisabled());
    // The refresh neither clears the count of six nor adds the RESET peg to it.
    EXPECT_EQ(Controller()->NumPegsHit(), 6);
}

TEST_F(TurnTest, ASceneEnteredWithoutARoomPlaysItsOwn) {
    Start();
    // Without this the scene would load the room that Start chose. With null it logs the message
    // once and falls back on its own enemies.
    StaticGameData::dataToLoad = nullptr;
    LoadScene("Battle");
    ASSERT_TRUE(AwaitOrb());
    EXPECT_FALSE(IsOver());
    EXPECT_FALSE(Roster()->Enemies.empty());
    EXPECT_EQ(TakeLogged("No Static Data to load"), 1);
}

}  // namespace
