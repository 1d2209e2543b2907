/*
 * Measures what a board of pegs costs in processor time: drawing the aim line, arming an orb,
 * stepping the physics and cloning the layout. Board sets up a grid of pegs with its prediction,
 * and the three Measure functions each build their own and add figures to the report. The aim line
 * is also compared with the same shots in a bare Box2D world, which takes its peg positions from
 * the board. The constants at the end register the measurements, which the bench verb then runs in
 * the order of their names.
 */
#include "board/orbs/PachinkoBall.h"
#include "board/prediction/PredictionManager.h"
#include "platform/physics/BareWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "playtest/verbs/Bench.h"
#include "support/Harness.h"

namespace {

constexpr int COLUMNS = 25;
constexpr int USUAL_PEGS = 250;
constexpr int MANY_PEGS = 1000;
// An odd number, so that the median is the middle sample, at index 10 of 0 to 20.
constexpr int ARMINGS = 21;
/// Enough for the slowest shot to drain; a shot that has not by then is measured as it stands.
constexpr int LONGEST_SHOT_STEPS = 1500;
const Vec3 LAUNCHER{0, 4, 0};
/// The usual peg and orb, as Box2D alone would see them.
constexpr float BARE_PEG_RADIUS = 0.22f;
constexpr float BARE_ORB_RADIUS = 0.25f;
constexpr float BARE_ORB_GRAVITY_SCALE = 1.2f;

/// A still board with its aim line.
class Board : public Harness {
public:
    explicit Board(int pegs) {
        // Whole rows only, so the number of pegs should be a multiple of COLUMNS: 250 give 10
        // rows, whose last lies at a height of -9.
        const int rows = pegs / COLUMNS;
        layout =
            Place(fmt::format("Layout: {{ children: {{ Pegs: {{ base: RegularPeg, grid: {{ from: [-13, 0], to: [13, "
                              "{}], columns: {}, rows: {} }} }} }} }}",
                              1 - rows, COLUMNS, rows));
        prediction = Place("Prediction: { base: Prediction }")->Get<PredictionManager>();
        prediction->Initialize(layout, Place("Frame: { base: BoardFrame }"), nullptr);
        Step();
    }

    /// The median cost of arming an orb: the old copy's end, the new copy, the dummy and the first line.
    double ArmingMilliseconds() {
        std::vector<double> samples;
        for (int i = 0; i < ARMINGS; ++i) {
            const auto orb = Instantiate(Content::GetTemplate("BaseOrb"), {.position = LAUNCHER})->Get<PachinkoBall>();
            orb->Init(nullptr, {0, -1}, prediction);
            // Keeps the first frame after the orb's creation out of the idle frame that is
            // measured next.
            Step();
            const double idleFrame = MillisecondsOf([&] { Step(); });
            const double armingFrame = MillisecondsOf([&] {
                orb->Arm();
                Step();
            });
            // The arming frame also does the work of any other frame, so that is taken off: 5 ms
            // with arming and 2 ms idle leave 3 ms.
            samples.push_back(armingFrame - idleFrame);
            orb->Object().Destroy();
        }
        return Percentile(samples, 0.5);
    }

    /// The median cost of a step while an orb bounces among the pegs, over shots fanned across the board.
    double FlyingStepMicroseconds() {
        std::vector<double> samples;
        // From -170 to -10 degrees in tens, which makes 17 shots.
        for (float angle = -170; angle < 0; angle += 10) {
            const auto orb = Instantiate(Content::GetTemplate("BaseOrb"), {.position = LAUNCHER})->Get<PachinkoBall>();
            orb->Init(nullptr, Math::Heading(angle), prediction);
            Step();
            orb->SilenceLaunch();
            orb->Fire();
            int steps = 0;
            const double milliseconds = MillisecondsOf([&] {
                // Steps the physics alone rather than the whole game, so that the rest of a frame
                // stays out of the figure.
                for (; steps < LONGEST_SHOT_STEPS && orb->IsFiring(); ++steps) PhysicsWorld::Main().Step();
            });
            // From milliseconds for the shot to microseconds for a step: 30 ms over 600 steps are
            // 50. It relies on the orb flying as soon as it is fired, since no steps would leave
            // nothing to divide by.
            samples.push_back(1000 * milliseconds / steps);
            orb->Object().Destroy();
            Step();
        }
        return Percentile(samples, 0.5);
    }

    Ref<SceneObject> layout;
    Ref<PredictionManager> prediction;
};

/// A shot and the steps that its line takes.
struct Shot {
    Vec2 force;
    int steps;
};

/// The same shots at the same pegs, with nothing but Box2D.
double BareMilliseconds(const Board& board, const std::vector<Shot>& shots) {
    BareWorld world;
    for (const auto& peg : board.layout->Children()) world.AddStill(peg->Position(), BARE_PEG_RADIUS);
    world.AddFalling(BARE_ORB_RADIUS, BARE_ORB_GRAVITY_SCALE);
    // One call covers all shots, as in MeasurePrediction, so that the two times can be divided by
    // each other.
    return MillisecondsPerCall([&] {
        for (const Shot& shot : shots) {
            world.Throw(LAUNCHER, shot.force);
            for (int step = 0; step < shot.steps; ++step) world.Step();
        }
    });
}

void MeasurePrediction(Report& report) {
    Board board(USUAL_PEGS);
    board.prediction->CopyAllPegs();
    board.prediction->InitializePachinko(Content::GetTemplate("BaseOrb"));

    std::vector<Shot> shots;
    for (float angle = -170; angle < 0; angle += 10) {
        const Vec2 force = Math::Heading(angle) * 400.0f;
        board.prediction->Predict(LAUNCHER, force);
        // A copy, because std::unique below overwrites the points as it closes the gaps.
        auto points = board.prediction->Get<LineRenderer>()->points;
        // Points that repeat the one before them are not counted: a line a, b, c, c, c takes 3
        // steps. The bare world then does no more steps than the line shows.
        shots.push_back({force, static_cast<int>(std::unique(points.begin(), points.end()) - points.begin())});
    }
    const double milliseconds = MillisecondsPerCall([&] {
        for (const Shot& shot : shots) board.prediction->Predict(LAUNCHER, shot.force);
    });
    // The time is for the whole fan of shots, so 34 ms over 17 shots are 2 ms for one line. The
    // ratio below needs no such division, as both of its sides cover the whole fan.
    report.Add("predictionMs", milliseconds / static_cast<double>(shots.size()));
    report.Add("predictionOverBare", milliseconds / BareMilliseconds(board, shots));
}

void MeasureArming(Report& report) {
    const double usual = Board(USUAL_PEGS).ArmingMilliseconds();
    // Each board is a temporary that is gone by the end of its statement, so the two games never
    // exist together. With four times the pegs, a growth of 4 means that the cost follows their
    // number, and 1 that it does not depend on it.
    report.Add("armMs", usual).Add("armGrowth", Board(MANY_PEGS).ArmingMilliseconds() / usual);
}

void MeasurePhysics(Report& report) {
    Board board(USUAL_PEGS);
    // Taken before the first orb is launched, so that only the resting board is stepped.
    report.Add("stillStepMicroseconds", 1000 * MillisecondsPerCall([] { PhysicsWorld::Main().Step(); }));
    report.Add("flyingStepMicroseconds", board.FlyingStepMicroseconds());

    std::vector<double> samples;
    for (int i = 0; i < ARMINGS; ++i) {
        // Declared outside the measured call, so that destroying the clone and the step after it
        // are not timed.
        Ref<SceneObject> clone;
        samples.push_back(MillisecondsOf([&] { clone = Instantiate(board.layout); }));
        clone->Destroy();
        board.Step();
    }
    report.Add("cloneBoardMs", Percentile(samples, 0.5));
}

const Benchmark PREDICTION("prediction", MeasurePrediction);
const Benchmark ARMING("arming", MeasureArming);
const Benchmark PHYSICS("physics", MeasurePhysics);

}  // namespace
