/*
 * Takes orbs through aiming, flight and the end of flight, comparing the real path with the
 * predicted line and noting which rule ended an orb that got stuck. Tests that need a line call
 * SetBoard, then Arm, and read Line before firing; the others throw an orb straight onto the
 * board. The fixture's listeners count ended flights and collect stuck rules over a whole test, so
 * later expectations in a test include what earlier orbs did.
 */
#include "battle/flow/PlayfieldMouseDetector.h"
#include "board/BoardTest.h"
#include "board/orbs/PachinkoFireButton.h"
#include "board/prediction/PredictionManager.h"
#include "board/slots/SlotTrigger.h"
#include "frontend/input/ControllerInputManager.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using StuckRule = PachinkoBall::StuckRule;

namespace {

class PachinkoBallTest : public BoardTest {
protected:
    PachinkoBallTest() {
        PachinkoBall::OnPachinkoBallDestroyed.Add(&listener, [this] { ++flightsEnded; });
        PachinkoBall::OnStuckPachinkoBallKilled.Add(&listener, [this](StuckRule rule) { stuckRules.push_back(rule); });
    }

    // Has to run before Arm, which hands the orb the prediction made here. The camera is needed by
    // the tests that turn a world point into a mouse position.
    void SetBoard(std::string_view pegs) {
        Place("Camera: { position: [0, 2, -10], components: { Camera: {} } }");
        prediction = Place("Prediction: { base: Prediction }")->Get<PredictionManager>();
        prediction->Initialize(Place(fmt::format("Layout: {{ children: {{ {} }} }}", pegs)),
                               Place("Frame: { base: BoardFrame }"), relics);
    }

    Ref<PachinkoBall> Arm(Vec2 aim) {
        const auto orb = PlaceOrb();
        // Init gives the orb its relics, aim and prediction before Arm makes it ready. The frames
        // after Arm let the line be drawn, as callers read it at once.
        orb->Init(relics, aim, prediction);
        Step();
        orb->Arm();
        Step(3);
        return orb;
    }

    /// A bouncer and a peg that an orb which regrows what it touches bats to and fro between for good: fast, and
    /// further than the lingering radius, so that neither stuck rule sees it.
    void SetTrap() {
        PlacePeg("BouncerPeg", "position: [-1.5, 0]");
        PlacePeg("RegularPeg", "position: [1.5, 0]");
    }

    Ref<PachinkoBall> ThrowIntoTrap(std::string_view components = "") {
        // The orb starts midway between the two pegs and flies level at one of them. With no extra
        // components the text ends in a comma, which the format allows.
        return Throw({0, 0}, {10, 0}, fmt::format("ResetPegOnCollision: {{}}, {}", components));
    }

    /// Without its repeated end.
    std::vector<Vec2> Line() const {
        auto points = prediction->Get<LineRenderer>()->points;
        // Drops repeats that follow one another. What remains has one point for each physics step,
        // and the tests rely on this when they compare point n with the orb after n steps.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    }

    Ref<PredictionManager> prediction;
    int flightsEnded = 0;
    /// The rules that ended orbs held on the board, as they fired.
    std::vector<StuckRule> stuckRules;
};

TEST_F(PachinkoBallTest, TheOrbFliesExactlyAlongTheLineAndAimingScoresNothing) {
    Own(RelicEffect::LONGER_AIMER);
    SetBoard(R"(
        Pegs: { base: RegularPeg, grid: { from: [-7, 0], to: [7, -6], columns: 11, rows: 5, stagger: true } },
        Shaken: { base: RegularPeg, points: [[-3, 2], [3, 2]], components: { OffsetPositionOnStart: {} } },
        Blobs: { base: Blob, row: { from: [-2, 2.5], to: [2, 2.5], count: 3 } },
        Hole: { base: BlackHole, position: [6, 2] })");

    // Steps of 23 degrees give sixteen shots, from 0 to 345.
    for (float angle = 0; angle < 360; angle += 23) {
        activations.clear();
        const auto orb = Arm(Math::Heading(angle));
        const auto line = Line();
        EXPECT_THAT(activations, IsEmpty());
        // A short or empty line would let the comparison below pass without checking much.
        ASSERT_GT(line.size(), 8U);

        orb->Fire();
        for (const Vec2& point : line) {
            // Compared before the step is taken, so the first point of the line is the orb's
            // resting place. One frame is one physics step here, which keeps the orb and the line
            // in step.
            ASSERT_LE(Math::Distance(orb->Object().Position(), point), 0.001f) << angle << " degrees";
            Step(1, Time::FIXED_STEP);
        }
        ASSERT_TRUE(StepUntil([&] { return orb->IsAwaitingResults(); }));
        orb->Object().Destroy();
        // Puts the popped pegs back, so that the next angle meets the full board and its
        // prediction starts from the same state.
        for (const auto& peg : Scenes::FindAll<Peg>()) peg->Reset(false);
    }
    EXPECT_EQ(TakeLogged("Lost a ball") + TakeLogged("Killing stuck"), 0);
}

TEST_F(PachinkoBallTest, TheLineEndsAtTheFirstContactWithAMarkerAndGoesWithTheShot) {
    SetBoard("Peg: { base: RegularPeg }");
    const auto orb = Arm({0, -1});
    const auto marker = Scenes::FindNamed("BounceMarker(Clone)");
    ASSERT_TRUE(marker);
    EXPECT_NEAR(Math::Distance(marker->Position(), {0, 0.47f}), 0, 0.02);
    // The line stops short of the contact: its last point is still above the marker.
    EXPECT_GT(Line().back().y, 0.47f);

    PachinkoFireButton::OnFireButtonPressed();
    Step();
    EXPECT_TRUE(orb->IsFiring());
    EXPECT_FALSE(marker->IsActive());
    EXPECT_FALSE(prediction->Get<LineRenderer>()->IsEnabled());
}

TEST_F(PachinkoBallTest, TheLineEndsWhereASinkholeSpeedsTheOrbPastItsTopSpeed) {
    SetBoard("Hole: { base: BlackHole, position: [0, 1.8] }");
    const auto orb = Arm({0, -1});
    const auto line = Line();

    // Starts with the resting place, and the listener is added before Fire, so no step of the
    // flight is missed.
    std::vector<Vec2> flight{orb->Object().Position()};
    PhysicsWorld::OnStepDue.Add(&listener, [&] { flight.push_back(orb->Object().Position()); });
    orb->Fire();
    // Sped up, some frames hold two steps, and the orb is held to its top speed only at the end of each.
    Time::SetScale(1.5f);
    Advance(1);
    // Needed before the loop, which uses the line's indices on the flight.
    ASSERT_GT(flight.size(), line.size());
    for (std::size_t step = 0; step < line.size(); ++step) {
        ASSERT_LE(Math::Distance(flight[step], line[step]), 0.001f) << step;
    }
}

TEST_F(PachinkoBallTest, APressFiresAtThePointerOrOnlyAimsWhenShotsNeedConfirming) {
    SetBoard("");
    const auto press = [this](Vec2 target) {
        VirtualInput::MoveMouse(Camera::Main()->WorldToScreen(target));
        Battle::PlayfieldMouseDetector::OnMouseClicked();
        Step();
    };
    // With touch input a press only turns the aim and leaves the orb waiting. With the mouse,
    // below, the same press also fires.
    UI::ControllerInputManager::primaryInputType = UI::InputType::Touch;
    const auto orb = Arm({0, -1});
    press({-3, 1});
    EXPECT_TRUE(orb->IsAiming());
    // The angles place the orb at (0, 4): the press at (-3, 1) is three left and three down from
    // it, which is -135 degrees, and the one at (3, 1) is -45.
    EXPECT_NEAR(Math::AngleOf(orb->aimVector()), -135, 0.5);

    UI::ControllerInputManager::primaryInputType = UI::InputType::Mouse;
    press({3, 1});
    EXPECT_TRUE(orb->IsFiring());
    EXPECT_NEAR(Math::AngleOf(orb->aimVector()), -45, 0.5);
}

TEST_F(PachinkoBallTest, TheStickTurnsTheAimAndTheLimiterKeepsItDiagonal) {
    SetBoard("");
    const auto orb = Arm({0, -1});
    VirtualInput::SetPadAxis(PadAxis::LeftX, 1);
    Advance(0.25f);
    // A quarter of a second of full stick turns the aim about 41 degrees from straight down.
    EXPECT_NEAR(Math::AngleOf(orb->aimVector()), -90 + 41, 3);

    Own(RelicEffect::AIM_LIMITER);
    orb->InitAimLimiterValues({-0.5f, -0.5f}, 10);
    Step();
    // The stick is still held to the right. The aim is expected at -35, ten degrees past the
    // diagonal, and with a far tighter tolerance than the free turn above.
    EXPECT_NEAR(Math::AngleOf(orb->aimVector()), -45 + 10, 0.01);
}

TEST_F(PachinkoBallTest, AFlightEndsOnceWhetherDrainedLostOrStuck) {
    Place(
        "Drains: { children: { Drain: { layer: Frame, points: [[5, -1], [5, -1]], components: { BoxCollider: { "
        "isTrigger: true }, Destroyer: {} } } } }");
    // The first orb falls into the drain, the second flies up and off the board, and the third
    // creeps at 0.2 until the stuck rule takes it.
    Throw({5, 0}, {0, -5});
    Throw({-5, 5}, {0, 5});
    Throw({0, 0}, {0.2f, 0});
    Advance(2.4f);
    // The creeping orb must outlast 2.4 seconds and be gone by 2.6.
    EXPECT_EQ(flightsEnded, 2);
    Advance(0.2f);
    // The end of the battle must not count again the flights that are already over.
    BattleController::OnBattleEnded();
    EXPECT_EQ(flightsEnded, 3);
    EXPECT_EQ(TakeLogged("Lost a ball of type: Orb"), 1);
    EXPECT_EQ(TakeLogged("Killing stuck pachinko ball!"), 1);
    EXPECT_THAT(stuckRules, ElementsAre(StuckRule::SLOW));
}

TEST_F(PachinkoBallTest, AnOrbCarriedRoundOneSpotIsEndedThoughItNeverSlowsDown) {
    // As an orb caught in a notch of pegs that move by position: jostled to and fro, never slower than the stuck speed.
    const auto orb = Throw({0, 0}, {0, 0});
    const auto body = orb->Get<Body>();
    for (int frame = 0; frame < 60 * 4.9f; ++frame) {
        // Ten frames at 0.5 carry the orb about 0.08 one way before it turns back, so it stays
        // near its spot while its speed never drops. The velocity is written each frame so that
        // nothing else can slow it.
        body->velocity = {frame % 20 < 10 ? 0.5f : -0.5f, 0};
        Step();
    }
    EXPECT_EQ(flightsEnded, 0);
    // The first loop covers 4.9 seconds without an end, and this one allows half a second more, so
    // the limit lies close to 5 seconds.
    for (int frame = 0; frame < 30 && orb->IsFiring(); ++frame) {
        body->velocity = {frame % 20 < 10 ? 0.5f : -0.5f, 0};
        Step();
    }
    EXPECT_EQ(flightsEnded, 1);
    EXPECT_EQ(TakeLogged("Killing stuck pachinko ball!"), 1);
    EXPECT_THAT(stuckRules, ElementsAre(StuckRule::LINGERING));
}

TEST_F(PachinkoBallTest, ATrappedOrbIsEndedOnceItsShotHasLastedAMinuteAndAHalfOfGameTime) {
    SetTrap();
    for (const float timeScale : {1.0f, 0.5f}) {
        Time::SetScale(timeScale);
        const auto orb = ThrowIntoTrap();
        // Advance counts unscaled time, hence the division: at half speed 170 seconds pass for 85
        // of game time. The limit of 90 falls between this check and the one ten game seconds
        // later.
        Advance(85 / timeScale);
        EXPECT_TRUE(orb->IsFiring()) << timeScale;
        Advance(10 / timeScale);
        EXPECT_TRUE(orb->IsAwaitingResults()) << timeScale;
        EXPECT_EQ(TakeLogged("Killing trapped pachinko ball! Orb still in flight"), 1);
        orb->Object().Destroy();
    }
    EXPECT_EQ(TakeLogged("Killing stuck"), 0);
    EXPECT_THAT(stuckRules, ElementsAre(StuckRule::TRAPPED, StuckRule::TRAPPED));
}

TEST_F(PachinkoBallTest, AnOrbSplitOffLateInATrappedShotEndsWithTheShot) {
    SetTrap();
    // Never lost off the board: the copy flies on and away for good.
    const auto orb = ThrowIntoTrap("PachinkoBall: { isBattleOrb: false }");
    Advance(80);
    // The next peg contact splits the orb, within the second that follows.
    orb->multiballLevel = 1;
    Advance(1);
    ASSERT_EQ(Scenes::FindAll<PachinkoBall>().size(), 2U);
    Advance(10);
    // The copy has flown for about ten seconds when the shot reaches 90, yet it ends too, so it
    // has to go by the age of the shot and not by its own.
    EXPECT_EQ(flightsEnded, 2);
    EXPECT_EQ(TakeLogged("Killing trapped pachinko ball!"), 2);
}

TEST_F(PachinkoBallTest, AnOrbSplitsAtAPegAndItsOwnerClearsTheCopies) {
    PlacePeg();
    const auto orb = Throw({-1, 0}, {10, 0});
    orb->multiballLevel = 2;
    Advance(0.15f);
    const auto orbs = Scenes::FindAll<PachinkoBall>();
    ASSERT_EQ(orbs.size(), 2U);
    EXPECT_TRUE(orbs[1]->IsFiring());
    // The copy gets one level less than the orb had, so splitting runs out.
    EXPECT_EQ(orbs[1]->multiballLevel, 1);
    EXPECT_NEAR(orbs[1]->Get<Body>()->velocity.y, 18.2f * 0.65f, 0.1);

    orb->DestroyMultiballs();
    EXPECT_EQ(Scenes::FindAll<PachinkoBall>().size(), 1U);
}

TEST_F(PachinkoBallTest, WithItsRelicACritPegDropsTheOrbLikeAStone) {
    Own(RelicEffect::CRIT_PIT);
    PlacePeg()->ConvertPegToType(PegType::CRIT);
    // Zero is the speed left along the throw, where an ordinary peg would send the orb back.
    EXPECT_EQ(Strike(), 0);
    EXPECT_THAT(activations, ElementsAre(PegType::CRIT));
}

TEST_F(PachinkoBallTest, AnEggSurvivesOnlySlime) {
    int broken = 0;
    PachinkoBall::OnPachinkoBallPermanentDestruction.Add(&listener, [&] { ++broken; });
    const auto peg = PlacePeg();
    // The slime shields the egg for one strike only: Reset takes it off the peg, and the second
    // strike breaks the egg. Both strikes score.
    peg->ApplySlimeToPeg(SlimeType::Slow);
    Strike("EggPachinko: {}");
    EXPECT_EQ(broken, 0);
    peg->Reset(false);
    Strike("EggPachinko: {}");
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(activations.size(), 2U);
}

TEST_F(PachinkoBallTest, APegThatComesBackInsideTheOrbPopsAgain) {
    const auto peg = PlacePeg();
    const auto orb = Throw({0.1f, 0}, {0, -1});
    BattleController::onRefreshPotionActivated();
    // No frame runs after the refresh, so the peg has to pop within the event itself.
    EXPECT_TRUE(peg->IsDisabled());
    EXPECT_FALSE(orb->meteoriteEnabled());
}

TEST_F(PachinkoBallTest, SlotsAndSweepersOnTheCopyStaySilent) {
    int slotsEntered = 0;
    SlotTrigger::onSlotTriggerActivated.Add(&listener, [&] { ++slotsEntered; });
    SetBoard(R"(
        Slot: { base: Slot, position: [0, 2] },
        Peg: { base: RegularPeg, position: [5, 0] },
        Sweeper: { layer: Sweeper, position: [5, 0], components: { CircleCollider: { isTrigger: true }, PopPegOnTrigger: {} } })");
    Advance(0.1f);
    // The real sweeper has popped the real peg by now. The peg is put back and the record cleared,
    // so that what follows can be told apart.
    Scenes::Find<Peg>()->Reset(false);
    activations.clear();

    const auto orb = PlaceOrb();
    orb->Init(relics, {0, -1}, prediction);
    orb->Arm();
    // The frames take no time, so nothing moves on the real board, and a score or slot entry here
    // could only come from the predicted shot.
    Step(3, 0);
    EXPECT_THAT(activations, IsEmpty());
    EXPECT_EQ(slotsEntered, 0);
}

}  // namespace
