/*
 * Lays small boards from text and checks where the pegs stand after physics steps, shots and turn
 * ends. Lay builds the board, PlaceOf and PegPlaces read positions from it, and range.Shoot
 * reports how far the flight strayed from the aim line. Positions after movement follow from
 * counted fixed steps, so a changed step length or default speed shifts the expected numbers.
 */
#include "battle/flow/BattleController.h"
#include "board/layouts/AuthoringAids.h"
#include "board/layouts/Bezier.h"
#include "board/layouts/PegGridObscurer.h"
#include "board/layouts/RandomPegField.h"
#include "support/RangeTest.h"

namespace {

using namespace Battle::PegBehaviour;

class BoardLayoutTest : public RangeTest {
protected:
    Vec2 PlaceOf(std::string_view name) const { return range.Board().FindDescendant(name)->Position(); }
    // Runs frames of one fixed step each, so a count stands for game time: the wheel below turns
    // 90 degrees at 90 a second in 50 steps, which makes a step 0.02 seconds.
    void StepPhysics(int steps) { Step(steps, Time::FIXED_STEP); }

    std::vector<Vec2> PegPlaces() const {
        std::vector<Vec2> places;
        for (const auto& peg : Pegs()) places.emplace_back(peg->Object().Position());
        return places;
    }
};

// The tolerance of 0.05 covers two steps of a mover at speed 1, which goes 0.02 a step.
MATCHER_P2(IsNear, x, y, "") { return Math::Distance(arg, Vec2(x, y)) < 0.05f; }

TEST(BezierTest, CutsASpanIntoEvenPiecesEvenWithoutTangents) {
    const struct {
        float length;
        std::size_t pieces;
        // With 0.7 asked for, a span of 1 leaves 0.3 over and becomes two pieces of 0.5, while 2.2
        // leaves only 0.1 over and keeps three at 0.7.
        float pieceLength;
    } cases[] = {{1.4f, 2, 0.7f}, {1, 2, 0.5f}, {2.2f, 3, 0.7f}};
    for (const auto& [length, pieces, pieceLength] : cases) {
        // Each control point lies on its end point, so the curve has no tangent at its ends, and
        // the normal has to be found in another way than from a zero vector.
        Utils::Bezier span({0, 0}, {0, 0}, {length, 0}, {length, 0}, 25);
        span.PlaceObjectsAlongCurve(0.7f, 0.3f);
        ASSERT_EQ(span.ObjectPositions.size(), pieces) << length;
        EXPECT_NEAR(span.ObjectPositions[1].x, pieceLength, 0.01f);
        EXPECT_THAT(span.Normals[0], IsNear(0, 0.2f));
    }
}

TEST_F(BoardLayoutTest, ARailIsBuiltOnceAndTheAimLineMeetsItWhereItLies) {
    const auto pieces =
        Lay("Rail: { base: WoodRail, rotation: 10, components: { RotateLongPegsToMatchEditor: {},"
            "        Spline: { points: [[-2.1, 0], [0, 0], [1.4, 0]] } } }");
    // The spans of 2.1 and 1.4 give three and two pieces at 0.7 each.
    ASSERT_EQ(pieces.size(), 5U);
    EXPECT_FLOAT_EQ(pieces[0]->Object().Rotation(), 20);

    const auto shot = range.Shoot(OrbWith(""), Math::Heading(-100));
    // A shot that misses the rail would also have a small aim error, so a hit is required first.
    EXPECT_GT(shot.activations, 0);
    EXPECT_LT(shot.aimError, 0.001f);
    // Counted again after the shot, so that a rail building its pieces a second time would show up
    // as more than five.
    EXPECT_EQ(Pegs().size(), 5U);
}

TEST_F(BoardLayoutTest, MoversKeepToTheirPaths) {
    Lay(R"(Drifter: { base: Gnat, position: [8, 0], components: { LinearPegMovement: { xMovement: 1 } } },
           Shuttle: { components: { PegMoveAndReturn: { targetOffsetB: [5, 0] } } },
           Stayer: { position: [1, 1], components: { PegMoveAndReturn: { startingPosition: [1, 1] } } },
           Shifted: { position: [2, -3], children: { Square: { components: {
               PegSquareMovement: { startingCorner: 1, oppositeCornerOffset: [3, 1], cornerDelay: 0.4 } } } } })");
    StepPhysics(35);
    // The corners are measured from the parent at (2, -3): one up is (2, -2), and three across
    // from there is (5, -2).
    EXPECT_THAT(PlaceOf("Square"), IsNear(2, -2));
    StepPhysics(25);
    EXPECT_THAT(PlaceOf("Square"), IsNear(5, -2));
    // After 60 steps, or 1.2 seconds, the drifter would stand at 9.2; it is expected 17 further
    // left, having come in again from the other side.
    EXPECT_THAT(PlaceOf("Drifter"), IsNear(-7.8f, 0));
    EXPECT_THAT(PlaceOf("Shuttle"), IsNear(1.2f, 0));
    EXPECT_THAT(PlaceOf("Stayer"), IsNear(1, 1));
    StepPhysics(240);
    // At 300 steps, or 6 seconds, the shuttle has gone 5 out and 1 back, which puts it at 4.
    EXPECT_THAT(PlaceOf("Shuttle"), IsNear(4, 0));
}

TEST_F(BoardLayoutTest, ATeleporterChangesPlacesAndTheAimLineFollows) {
    Lay("Peg: { base: IndestructiblePeg, position: [3, 1],"
        "       components: { PegTeleport: { percentMovement: 1, teleportOffset: [-2.8, 0] } } }");
    // The offset of -2.8 takes the peg from 3 to 0.2, and the next turn end takes it back instead
    // of on to -2.6.
    for (const float x : {3.0f, 0.2f, 3.0f}) {
        EXPECT_THAT(PlaceOf("Peg"), IsNear(x, 1));
        EXPECT_LT(range.Shoot(OrbWith(""), DOWN).aimError, 0.001f);
        range.EndTurn();
    }
}

TEST_F(BoardLayoutTest, AHitReachesTheTwinOnceUnlessItIsOnARefreshPeg) {
    for (const bool isRefresh : {false, true}) {
        const auto pegs = Lay("Peg: { base: MirrorPeg, position: [3, 1] }");
        ASSERT_THAT(PegPlaces(), testing::ElementsAre(IsNear(3, 1), IsNear(-3, 1)));
        if (isRefresh) pegs[1]->ConvertPegToType(Peg::PegType::RESET);

        Entity counter;
        int hits = 0;
        Peg::OnPegActivated.Add(&counter, [&] { ++hits; });
        pegs[1]->PegActivated(false);
        // Two hits are the struck peg and its twin. A twin that passed the hit back would raise
        // the count; a refresh peg passes nothing on and its twin stays up.
        EXPECT_EQ(hits, isRefresh ? 1 : 2);
        EXPECT_EQ(pegs[0]->IsDisabled(), !isRefresh);
    }
}

TEST_F(BoardLayoutTest, AFieldKeepsItsSpacingAndGivesUpWhenItsPegsNoLongerFit) {
    Lay("Field: { base: PegField, position: [1, -2],"
        "         components: { SpriteRenderer: { size: [8, 5] }, RandomPegField: { moveEveryTurn: true } } }");
    // Ends the turn and gives the pegs half a second to move before their places are read.
    const auto turnPasses = [&] {
        BattleController::OnTurnComplete();
        Advance(0.5f);
        return PegPlaces();
    };
    const auto first = PegPlaces();
    const auto second = turnPasses();
    // Guards the loop below, whose distance checks would mean little on a nearly empty field.
    EXPECT_GT(first.size(), 15U);
    EXPECT_NE(first, second);
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_TRUE(Bounds::Around({1, -2}, {8, 5}).Contains(second[i]));
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(Math::Distance(second[i], second[j]), 1.099f);
    }

    ClearLog();
    // Pegs 3 apart can't fill an 8 by 5 field as densely as before, so the shuffle logs 20 retries
    // and has to leave the pegs where the last turn put them.
    range.Board().GetInChildren<RandomPegField>()->spawnObjectRadius = 3;
    EXPECT_EQ(turnPasses(), second);
    EXPECT_EQ(TakeLogged("Retry Shuffle"), 20);
}

TEST_F(BoardLayoutTest, AnOpenedTileFloodsTheEmptyGroundAndHintsAtWhatIsLeft) {
    Lay("Grid: { base: CoveredGrid, position: [0.2, -2], components: { SpriteRenderer: { size: [5.5, 4.5] },"
        "        RandomObscuredPegGrid: { pegTypeCounts: [0, 0] } } }");
    const auto tiles = range.Board().GetAllInChildren<PegGridObscurer>();
    ASSERT_EQ(tiles.size(), 24U);
    // Puts a peg under a tile by hand. The grid itself is told to make none, so which tiles are
    // covered is known. This has to be done before the shot, as the flood spares covered tiles.
    const auto hide = [&](int index, const char* name) {
        return tiles[index]->assignedPeg =
                   Instantiate(Content::GetTemplate(name), {.parent = tiles[index]->Object()})->Get<Peg>();
    };
    hide(0, "Bomb");
    const auto peg = hide(1, "RegularPeg");

    range.Aim(OrbWith(""), DOWN);
    // Aiming plays the shot ahead, and that must not open tiles on the real board.
    EXPECT_EQ(std::ranges::count_if(tiles, [](const auto& tile) { return tile->isRevealed(); }), 0);
    range.Fire();
    ASSERT_TRUE(StepUntil([&] { return tiles.back()->isRevealed(); }));
    // The flood opens 24 tiles less the two that hide a peg.
    EXPECT_EQ(std::ranges::count_if(tiles, [](const auto& tile) { return tile->isRevealed(); }), 22);

    using Hint = PegGridObscurer::CellPegType;
    const auto besideBoth = tiles[4];
    // Tile 2 takes account of the peg under tile 1 but not of the bomb under tile 0. Tile 4
    // touches both and shows the stronger hint: a bomb outranks a plain peg, and a refresh peg
    // outranks the bomb.
    EXPECT_EQ(tiles[2]->revealedPegType(), Hint::Peg);
    EXPECT_EQ(besideBoth->revealedPegType(), Hint::Bomb);
    peg->ConvertPegToType(Peg::PegType::RESET);
    EXPECT_EQ(besideBoth->revealedPegType(), Hint::Refresh);
}

TEST_F(BoardLayoutTest, AWheelStartsAtTheTopAndTurns) {
    Lay("Wheel: { base: Wheel, components: { RotatingPegCircle: { numPegs: 4, rotateSpeed: 90 } } }");
    // Pegs are numbered clockwise from the top, but the wheel turns the other way: after a second,
    // peg 0 is at the left.
    EXPECT_THAT(PegPlaces(), testing::ElementsAre(IsNear(0, 1), IsNear(1, 0), IsNear(0, -1), IsNear(-1, 0)));
    StepPhysics(50);
    EXPECT_THAT(PegPlaces()[0], IsNear(-1, 0));
}

TEST_F(BoardLayoutTest, ASpawnerLaysItsPegsOnceWhenLoadedAndTheBoardKeepsThem) {
    Lay(R"(Row: { position: [-1, -2], components: { SpacedPegSpawner:
               { pegPrefab: $RegularPeg, numPegs: 3, distanceChange: 1 } } },
           Spiral: { position: [0, 2], components: { SpiralPegSpawner:
               { pegPrefab: $RegularPeg, numArms: 2, numPegsPerArm: 2, angleChange: 0, distanceChange: 1 } } })");
    // The row gives three pegs and the spiral two arms of two, starting 0.5 from its centre. The
    // matcher wants exactly these seven, so pegs laid twice would fail it.
    EXPECT_THAT(PegPlaces(),
                testing::UnorderedElementsAre(IsNear(-1, -2), IsNear(0, -2), IsNear(1, -2), IsNear(0, 2.5f),
                                              IsNear(0, 3.5f), IsNear(0, 1.5f), IsNear(0, 0.5f)));
}

}  // namespace
