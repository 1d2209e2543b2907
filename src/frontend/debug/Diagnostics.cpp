/*
 * Gives a developer a look into a running scene, through log lines, a pitch test, a test mesh and
 * drawn guides. The selection and pitch components poll in OnUpdate, the peg counter reacts to
 * events, and the rest do their work in OnFirstRun. Both components that draw go through AddGuide,
 * which turns a list of points into a line on an object of its own. The points are computed once,
 * so later changes to the fields or to the nodes do not reshape the lines.
 */
#include "frontend/debug/Diagnostics.h"

#include "battle/flow/BattleController.h"
#include "frontend/input/Selection.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "world/map/MapNode.h"

namespace {

constexpr float GUIDE_WIDTH = 0.04f;
constexpr int CIRCLE_SEGMENTS = 24;
constexpr float SPAWN_RADIUS = 0.2f;
constexpr Color SPAWN_COLOR{0, 1, 0, 1};
constexpr Vec2 NODE_LINE_OFFSET{0, 0.5f};

/// The points are in the plane of `owner`.
void AddGuide(SceneObject& owner, std::vector<Vec2> points, Color color = Color::WHITE) {
    const auto line = SceneObject::Create("Guide", owner)->Add<LineRenderer>();
    line->points = std::move(points);
    // Callers that start from a world position have to convert it first, as MapNodeDebugRenderer
    // does.
    line->worldSpace = false;
    line->startWidth = line->endWidth = GUIDE_WIDTH;
    line->color = color;
    line->sortingLayer = "Overlay";
}

std::vector<Vec2> Circle(Vec2 center, float radius) {
    std::vector<Vec2> points;
    // The bound is inclusive: 24 segments need 25 points, at 0, 15, 30 and so on up to 360
    // degrees, and the last one falls on the first to close the ring.
    for (int i = 0; i <= CIRCLE_SEGMENTS; ++i)
        points.push_back(center + Math::Heading(360.0f * i / CIRCLE_SEGMENTS) * radius);
    return points;
}

}  // namespace

REGISTER_TYPE(DebugCheckSelectedObject);

void DebugCheckSelectedObject::OnUpdate() {
    const auto selected = Selection::Current();
    Log::Info("Selected: {}", selected ? selected->Path() : "nothing");
}

REGISTER_TYPE(CountPegsHit);

void CountPegsHit::OnActivated() {
    Listen(Peg::OnPegActivated, [this] { ++count; });
    // The exchange hands the old count to the log and sets it to zero in one step. After 7
    // activations the log says 7, and the next bomb counts from 0.
    Listen(BattleController::OnBombThrown, [this] { Log::Info("Pegs destroyed {0}", std::exchange(count, 0)); });
}

void AudioPitchUp::Describe(Fields<AudioPitchUp>& fields) {
    fields.Add("PitchUpAmount", &AudioPitchUp::PitchUpAmount).Add("_audioSource", &AudioPitchUp::_audioSource);
}
REGISTER_TYPE(AudioPitchUp);

void AudioPitchUp::OnUpdate() {
    if (Input::WasKeyPressed(Key::Up)) PlayShifted(PitchUpAmount);
    if (Input::WasKeyPressed(Key::Down)) PlayShifted(-PitchUpAmount);
}

void AudioPitchUp::PlayShifted(float shift) {
    if (!_audioSource) _audioSource = Get<AudioSource>();
    // The shift adds to the pitch that the source already has, so presses build up: with 0.25, two
    // presses of the up key take a pitch of 1 to 1.5.
    _audioSource->pitch += shift;
    _audioSource->Play();
}

REGISTER_TYPE(MeshShapeTest);

void MeshShapeTest::OnFirstRun() {
    const std::vector<Vec2> corners{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles share the diagonal from corner 0 to corner 2. The corners can double as
    // texture coordinates because the square runs from 0 to 1 on both axes.
    Get<MeshRenderer>()->mesh = {.vertices = corners, .uvs = corners, .triangles = {0, 1, 2, 0, 2, 3}};
}

REGISTER_TYPE(MapNodeDebugRenderer);

void MapNodeDebugRenderer::OnFirstRun() {
    const auto node = Get<Worldmap::MapNode>();
    for (const auto& child : node->ChildNodes()) {
        if (child == node) {
            Log::Warning("Parent node has itself as child!!");
            AddGuide(Object(), {{0, 0}, {0, 1}});
        } else {
            // Guide points are local to this node, so the child's position goes through the
            // inverse transform. A child at local (3, 4) gets a line from (0, -0.5) to (3, 4.5).
            const Vec2 end = Object().ToWorld().Inverse().Point(child->Object().Position());
            AddGuide(Object(), {-NODE_LINE_OFFSET, end + NODE_LINE_OFFSET});
        }
    }
}

namespace NubbinDebug {

void DebugDisplayPegBoundaries::Describe(Fields<DebugDisplayPegBoundaries>& fields) {
    using Self = DebugDisplayPegBoundaries;
    fields.Add("xBoundary", &Self::xBoundary)
        .Add("yBoundary", &Self::yBoundary)
        .Add("yOffset", &Self::yOffset)
        .Add("spawnPointOffset", &Self::spawnPointOffset)
        .Add("orbSpawnPoint", &Self::orbSpawnPoint)
        .Add("alternateSpawns", &Self::alternateSpawns)
        .Add("bottomBumperPositions", &Self::bottomBumperPositions)
        .Add("bottomBumperSize", &Self::bottomBumperSize);
}
REGISTER_TYPE(DebugDisplayPegBoundaries);

void DebugDisplayPegBoundaries::OnFirstRun() {
    numPegs = static_cast<int>(Object().GetAllInChildren<Peg>().size());

    // The boundaries are half extents around yOffset. With the defaults the top is -2.12 + 5.6 =
    // 3.48 and the bottom is -2.12 - 5.6 = -7.72.
    const float top = yOffset + yBoundary;
    const float bottom = yOffset - yBoundary;
    // The fifth point repeats the first, since the line would otherwise leave the bottom edge
    // open.
    AddGuide(Object(),
             {{-xBoundary, bottom}, {-xBoundary, top}, {xBoundary, top}, {xBoundary, bottom}, {-xBoundary, bottom}});
    for (const Vec2& bumper : bottomBumperPositions) AddGuide(Object(), Circle(bumper, bottomBumperSize));
    // The offset applies to the main spawn point and to the alternates. By default the circle is
    // centred on (0, 4) + (0, -1.5) = (0, 2.5).
    AddGuide(Object(), Circle(orbSpawnPoint + spawnPointOffset, SPAWN_RADIUS), SPAWN_COLOR);
    for (const Vec2& spawn : alternateSpawns)
        AddGuide(Object(), Circle(spawn + spawnPointOffset, SPAWN_RADIUS), SPAWN_COLOR);
}

}  // namespace NubbinDebug
