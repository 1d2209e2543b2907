/*
 * Moves groups of pegs along set paths, while their copies in the prediction are only placed from
 * outside. The base class turns the engine's callbacks into `Begin` and `Step`, and calls neither
 * on a dummy. The drifting mover leaves its motion to physics and corrects it at the edges; the
 * shuttle and the rectangle work out a new local position in each physics step. The teleporter has
 * no step and acts when a turn completes.
 */
#include "board/layouts/PegMovers.h"

#include "battle/flow/BattleController.h"
#include "platform/physics/Body.h"
#include "platform/storage/Identifier.h"
#include "platform/tween/Tweens.h"

namespace Battle::PegBehaviour {
namespace {

/// What passes one bound comes in at the other, by as much as it overshot.
float Wrap(float value, float low, float high) {
    // With bounds of -8.5 and 8.5, a value of 8.7 comes back as -8.3, so the overshoot of 0.2
    // isn't lost.
    if (value <= low) return high - (low - value);
    if (value >= high) return low + (value - high);
    return value;
}

}  // namespace

void PegMover::Describe(Fields<PegMover>& fields) { fields.Add("id", &PegMover::id); }

void PegMover::OnCreated() {
    // A dummy keeps the id it already holds, provided that its status is set before this runs.
    if (!_isDummy) id = NewIdentifier();
}

void PegMover::OnFirstRun() {
    if (!_isDummy) Begin();
}

void PegMover::OnFixedUpdate() {
    if (!_isDummy) Step();
}

// The prediction sets both before each of its steps, and moving a group of colliders is not free.
void PegMover::SetPosition(Vec3 position) {
    if (_isDummy && position != GetPosition()) Object().SetPosition(position);
}

void PegMover::SetScale(Vec3 scale) {
    if (_isDummy && scale != GetScale()) Object().SetLocalScale(scale);
}

void LinearPegMovement::Describe(Fields<LinearPegMovement>& fields) {
    fields.Base<PegMover>()
        .Add("xMovement", &LinearPegMovement::xMovement)
        .Add("yMovement", &LinearPegMovement::yMovement)
        .Add("leftBoundary", &LinearPegMovement::leftBoundary)
        .Add("rightBoundary", &LinearPegMovement::rightBoundary);
}
REGISTER_TYPE(LinearPegMovement);

// Takes over the settings but not the id. The speeds are read in `Begin`, so a copy made after
// that leaves the body's velocity as it was.
void LinearPegMovement::CopyFrom(const LinearPegMovement& source) {
    xMovement = source.xMovement;
    yMovement = source.yMovement;
    leftBoundary = source.leftBoundary;
    rightBoundary = source.rightBoundary;
}

void LinearPegMovement::Begin() { Get<Body>()->velocity = {xMovement, yMovement}; }

void LinearPegMovement::Step() {
    const Vec2 position = Object().Position();
    const Vec2 wrapped{Wrap(position.x, leftBoundary, rightBoundary), Wrap(position.y, BOTTOM_BOUNDARY, TOP_BOUNDARY)};
    // Written on a wrap alone; in other steps the body's own motion stands.
    if (wrapped != position) Object().SetPosition(wrapped);
}

void PegMoveAndReturn::Describe(Fields<PegMoveAndReturn>& fields) {
    fields.Base<PegMover>()
        .Add("startingPosition", &PegMoveAndReturn::startingPosition)
        .Add("targetOffsetA", &PegMoveAndReturn::targetOffsetA)
        .Add("targetOffsetB", &PegMoveAndReturn::targetOffsetB)
        .Add("moveToASpeed", &PegMoveAndReturn::moveToASpeed)
        .Add("moveToBSpeed", &PegMoveAndReturn::moveToBSpeed);
}
REGISTER_TYPE(PegMoveAndReturn);

void PegMoveAndReturn::Begin() {
    // Finds the share at which the starting position lies, so that the first step doesn't jump.
    // With A at (-1, 0) and B at (3, 0) the way is 4 and the share 1 / 4, which mixes back to an
    // offset of 0. This holds when the starting position lies on the line between A and B. Two
    // equal offsets give 0 rather than a division by zero.
    const float way = Math::Distance(targetOffsetA, targetOffsetB);
    movementProgress = way > 0 ? Math::Length(targetOffsetA) / way : 0;
}

void PegMoveAndReturn::Step() {
    // The clamp makes progress land exactly on 0 or 1, where the direction flips below. At a speed
    // of 0.2 the whole way takes about five seconds.
    movementProgress = Math::Clamp01(movementProgress + (_aToB ? moveToBSpeed : -moveToASpeed) * Time::FIXED_STEP);
    Object().SetLocalPosition(Vec3(startingPosition + Math::Mix(targetOffsetA, targetOffsetB, movementProgress), 0));
    if (movementProgress <= 0) _aToB = true;
    if (movementProgress >= 1) _aToB = false;
}

void PegMoveAndReturn::OnDeactivated() { Tweens::Stop(Object()); }

void PegSquareMovement::Describe(Fields<PegSquareMovement>& fields) {
    fields.Base<PegMover>()
        .Add("startingCorner", &PegSquareMovement::startingCorner)
        .Add("oppositeCornerOffset", &PegSquareMovement::oppositeCornerOffset)
        .Add("edgeMoveSpeed", &PegSquareMovement::edgeMoveSpeed)
        .Add("cornerDelay", &PegSquareMovement::cornerDelay);
}
REGISTER_TYPE(PegSquareMovement);

void PegSquareMovement::Begin() {
    const Vec2 start = Object().LocalPosition();
    const Vec2 opposite = start + oppositeCornerOffset;
    // A start of (0, 0) with an offset of (2, 1) gives (0, 0), (2, 0), (2, 1), (0, 1). Swapping
    // the second and fourth reverses the round, and the object's own place stays the first corner.
    _corners = {start, Vec2(opposite.x, start.y), opposite, Vec2(start.x, opposite.y)};
    if (startingCorner % 2 != 0) std::swap(_corners[1], _corners[3]);
}

void PegSquareMovement::Step() {
    if (!_paused) {
        Move();
        return;
    }
    // The mover starts out paused, so it also rests before its first edge.
    _timePaused += Time::FIXED_STEP;
    if (_timePaused > cornerDelay) {
        _paused = false;
        _timePaused = 0;
    }
}

void PegSquareMovement::Move() {
    const std::size_t target = (_previousCorner + 1) % _corners.size();
    // The speed isn't multiplied by the step time. At 0.2 an edge takes about five steps whatever
    // its length, so a longer edge is crossed faster.
    currentEdgeProgress = Math::Clamp01(currentEdgeProgress + edgeMoveSpeed);
    Object().SetLocalPosition(Vec3(Math::Mix(_corners[_previousCorner], _corners[target], currentEdgeProgress), 0));
    if (currentEdgeProgress < 1) return;

    currentEdgeProgress = 0;
    _previousCorner = target;
    _paused = true;
}

void PegSquareMovement::OnDeactivated() { Tweens::Stop(Object()); }

void PegTeleport::Describe(Fields<PegTeleport>& fields) {
    fields.Base<PegMover>()
        .Add("percentMovement", &PegTeleport::percentMovement)
        .Add("disappearTime", &PegTeleport::disappearTime)
        .Add("disappearVector", &PegTeleport::disappearVector)
        .Add("teleportOffset", &PegTeleport::teleportOffset);
}
REGISTER_TYPE(PegTeleport);

void PegTeleport::OnActivated() { Listen(BattleController::OnTurnComplete, &PegTeleport::StartTeleport); }

void PegTeleport::Begin() {
    _initialPos = Object().Position();
    _initialScale = Object().LocalScale();
}

void PegTeleport::StartTeleport() {
    // Dummies listen for the turn's end too, so they are turned away here. A chance of 0 never
    // teleports.
    if (_isDummy || Random::Value() >= percentMovement) return;

    // The target is fixed before the flag flips and is handed to the callback, which runs only
    // after the shrinking.
    const Vec2 target = _atInitial ? _initialPos + teleportOffset : _initialPos;
    _atInitial = !_atInitial;
    Tweens::Scale(Object(), Vec3(disappearVector, 0), disappearTime)->Then(this, [this, target] {
        DisappearComplete(target);
    });
}

void PegTeleport::DisappearComplete(Vec2 target) {
    // The jump falls between shrinking and growing, and the scale saved in `Begin` is then
    // restored.
    Object().SetPosition(Vec3(target, 0));
    Tweens::Scale(Object(), _initialScale, disappearTime);
}

}  // namespace Battle::PegBehaviour
