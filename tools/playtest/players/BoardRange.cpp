/*
 * Shoots orbs through a board that has no battle around it, and measures each flight. The
 * constructor places the services and subscribes to peg, wall, slot and physics events; SetUp then
 * brings in a board, and Aim, Fire and Follow carry one shot, with EndTurn to clear up. The
 * handlers fill the shared _shot while the game steps, so its numbers are complete only once
 * Follow returns. Aim resets that state, and Fire has to come between Aim and Follow, because it
 * takes the line that the flight is compared with.
 */
#include "playtest/players/BoardRange.h"

#include "battle/flow/BattleController.h"
#include "board/layouts/RotatingPegCircle.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "board/pegs/LongPeg.h"
#include "board/pegs/PegManager.h"
#include "board/pegs/PegTraits.h"
#include "board/prediction/PredictionManager.h"
#include "board/slots/SlotTrigger.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "run/data/PegLayout.h"
#include "run/relics/RelicManager.h"

namespace {

/// An orb that flies for longer is going round in circles.
constexpr float LONGEST_FLIGHT_SECONDS = 90;
constexpr float SECONDS_BETWEEN_TURNS = 1;
/// Between unit vectors. The pointer moves in whole pixels.
constexpr float AIM_TOLERANCE = 0.1f;
/// An orb that lies on a disc overlaps it, and one that lies on an outline sits within the solver's skin of 0.01 about
/// it, some 0.005 off. One that leaves an outline slowly flickers in and out of touch at the skin's edge; that is no
/// contact that lasted.
constexpr float OUTLINE_REACH = 0.0075f;

/// The solid parts of pegs that a solid part of an orb lies on.
std::vector<Ref<Collider>> TouchedBy(const CircleCollider& part) {
    const Bounds bounds = part.GetBounds();
    const float radius = bounds.Size().x / 2;
    auto found = PhysicsWorld::Main().InCircle(bounds.Center(), radius + OUTLINE_REACH);
    std::erase_if(found, [&](const Ref<Collider>& other) {
        if (other->IsTrigger() || !PhysicsWorld::LayersMeet(part.Object().Layer(), other->Object().Layer()))
            return true;
        // Only outlines get the extra reach; discs must truly overlap. With radii of 0.2 and 0.3,
        // a disc 0.505 away lies within the search but is dropped here, since 0.505 is more than
        // 0.5.
        const auto disc = other.As<CircleCollider>();
        if (!disc) return false;
        const Bounds discBounds = disc->GetBounds();
        return Math::Distance(bounds.Center(), discBounds.Center()) > radius + discBounds.Size().x / 2;
    });
    return found;
}

Ref<Relics::RelicManager> RelicsOfRun() { return Content::Get<Relics::RelicManager>("RelicManager"); }

}  // namespace

BoardRange::BoardRange(Harness& game, std::string_view frame) : _game(game), _hands(game, Hands::Device::MOUSE) {
    game.Place(R"(
        Services: { base: GameServices }
        InputSystem: { base: InputSystem }
        Camera: { base: MainCamera }
        PointerArea: { base: BoardPointerArea }
        Slots: { base: NavigationSlots })");
    _frame = Instantiate(Content::GetTemplate(frame));
    _prediction = Instantiate(Content::GetTemplate("Prediction"))->Get<PredictionManager>();

    // A range stands in for a battle, and the rules that ask whether one is on must hear that one is.
    BattleController::BattleActive = true;
    // This handler needs to know the peg. CountEvent does not, so it can serve the other events as
    // well as this one.
    Peg::OnPegActivated.Add(this, [this](Peg::PegType, Ref<Peg> peg) { CountHit(peg); });
    Peg::OnPegActivated.Add(this, &BoardRange::CountEvent);
    Peg::OnPegAudioRequest.Add(this, &BoardRange::CountEvent);
    PachinkoBall::OnPachinkoBallWallBounce.Add(this, &BoardRange::CountEvent);
    PachinkoBall::OnPachinkoBallBouncerBounce.Add(this, &BoardRange::CountEvent);
    SlotTrigger::onSlotTriggerActivated.Add(this, &BoardRange::CountEvent);
    PhysicsWorld::OnStepDue.Add(this, &BoardRange::AfterStep);  // after the prediction's handler, which steps
}

// The flag is static and would outlive the range, leaving later code to believe that a battle is
// still on.
BoardRange::~BoardRange() { BattleController::BattleActive = false; }

void BoardRange::SetUp(const PegLayout& layout) { SetUp(layout.PegLayoutPrefab, layout.BallStartingPosition); }

void BoardRange::SetUp(Ref<SceneObject> pegsTemplate, Vec2 launchPoint) {
    // The manager was built from the old board's pegs, so it goes before they do. The new board
    // has no dealt roles until DealRoles is called again.
    _pegManager.reset();
    if (_board) _board->Destroy();
    _board = Instantiate(pegsTemplate);
    _launchPoint = launchPoint;
    _prediction->Initialize(_board, _frame, RelicsOfRun());
    _game.Step();
}

void BoardRange::DealRoles() {
    std::vector<Ref<Peg>> pegs;
    // A vector of one reference type does not convert to a vector of another, so the pegs are
    // copied over one by one.
    for (const auto& peg : _board->GetAllInChildren<PoppablePeg>()) pegs.emplace_back(peg);
    _pegManager = std::make_unique<Battle::PegManager>(pegs, _board->GetAllInChildren<Bomb>(), RelicsOfRun(), nullptr);
    _pegManager->ShuffleSpecialPegs(true);
}

Ref<PachinkoBall> BoardRange::Aim(Ref<SceneObject> orbTemplate, Vec2 direction) {
    // Cleared before the new orb exists, so that events raised while it is being made ready count
    // towards this shot. The step counter _steps is left running: only its differences matter, and
    // clearing _heldPegs removes the old values it could be compared with.
    _shot = {};
    _line.clear();
    _stepsFlown = 0;
    _heldPegs.clear();
    _orb = Instantiate(orbTemplate, {.position = Vec3(_launchPoint, 0)})->Get<PachinkoBall>();
    _orb->Init(RelicsOfRun(), {0, 0}, _prediction);
    BattleController::ResolveMagnetBehavior(_orb->Object(), *RelicsOfRun());
    _hands.PickUpDevice();
    _game.Step();
    BattleController::SetMultiballLevel(*_orb, *RelicsOfRun());
    _orb->Arm();
    _hands.Aim(_orb, direction);
    // A distance of 0.1 between unit vectors is an angle of about 5.7 degrees. A miss is logged
    // and the shot goes on.
    if (Math::Distance(Math::Unit(_orb->aimVector()), Math::Unit(direction)) > AIM_TOLERANCE) {
        Log::Error("The orb did not follow the pointer");
    }
    return _orb;
}

void BoardRange::Fire() {
    // The line's last point is repeated to fill it.
    _line = _prediction->Get<LineRenderer>()->points;
    // Only equal neighbours are dropped, so a, b, c, c, c becomes a, b, c. With the filling left
    // in, CompareWithLine would go on measuring the flying orb against the line's end.
    _line.erase(std::unique(_line.begin(), _line.end()), _line.end());
    _hands.Fire(_orb);
    if (_orb->IsAiming() || _line.empty()) Log::Error("The orb showed no aim line, or did not fire");
}

BoardRange::Shot BoardRange::Follow() {
    const bool ended = _game.StepUntil([this] { return _orb->IsAwaitingResults(); }, LONGEST_FLIGHT_SECONDS);
    _shot.seconds = _orb->shotTime();
    _shot.lost = _game.TakeLogged("Lost a ball") > 0;
    // The two counts are added before the comparison. A flight that runs into the time limit
    // counts as stuck too, even when the game logged nothing.
    _shot.stuck = _game.TakeLogged("Killing stuck") + _game.TakeLogged("Killing trapped") > 0 || !ended;
    return _shot;
}

BoardRange::Shot BoardRange::Shoot(Ref<SceneObject> orbTemplate, Vec2 direction) {
    Aim(orbTemplate, direction);
    Fire();
    return Follow();
}

// Pegs may still raise events in the time that passes here. Follow has already handed out its own
// copy of _shot, so they do not alter a result.
void BoardRange::EndTurn() {
    _orb->DestroyMultiballs();
    _orb->Object().Destroy();
    for (const auto& peg : _board->GetAllInChildren<LongPeg>()) {
        if (peg->hit()) peg->SetActiveStatus(false);
    }
    BattleController::OnTurnComplete();
    _game.Advance(SECONDS_BETWEEN_TURNS);
}

// Knows moving boards by these four kinds of component alone. A new kind of moving part has to be
// added here, or its board will pass for still.
bool BoardRange::IsStill() const {
    using namespace Battle::PegBehaviour;
    return !_board->GetInChildren<IDummiableMovingPeg>() && !_board->GetInChildren<IDummiableLayerChanger>() &&
           !_board->GetInChildren<RotatingPegCircle>() && !_board->GetInChildren<FireworkMovement>();
}

void BoardRange::CountEvent() {
    if (_orb && _orb->IsAiming()) ++_shot.eventsWhileAiming;
}

void BoardRange::CountHit(Ref<Peg> peg) {
    ++_shot.activations;
    if (!_orb || !_orb->IsFiring()) return;
    // A peg that scores twice for one contact does so within one step.
    const auto held = _heldPegs.find(peg);
    // A peg hit at step 10 and again at step 14, without being let go in between, gives one hit at
    // rest. Two hits at step 10 give none, as 10 is not less than 10.
    if (held != _heldPegs.end() && held->second < _steps) ++_shot.hitsAtRest;
    _heldPegs[peg] = _steps;
}

void BoardRange::AfterStep() {
    ++_steps;
    LetGoOfLeftPegs();
    CompareWithLine();
}

void BoardRange::CompareWithLine() {
    // The order of these tests matters: _stepsFlown goes up only while the orb is in flight. The
    // first step is compared with point 1, point 0 being the start of the line, and a line of
    // three points is used up after two steps.
    if (!_orb || !_orb->IsFiring() || ++_stepsFlown >= _line.size() || std::isnan(_shot.aimError)) return;
    const float error = Math::Distance(_orb->Object().Position(), _line[_stepsFlown]);
    // Written as a negation so that an error that is not a number gets stored, which a plain
    // greater-than would miss. The test above then keeps it there for the rest of the flight.
    if (!(error <= _shot.aimError)) _shot.aimError = error;
}

void BoardRange::LetGoOfLeftPegs() {
    if (_heldPegs.empty()) return;
    std::set<Ref<Peg>> touched;
    // Every orb in flight is asked, not just _orb, because a multiball may be the one lying on a
    // peg. A peg that none of them touches is forgotten, and its next hit counts as a new contact.
    for (const auto& orb : Scenes::FindAll<PachinkoBall>()) {
        if (!orb->IsFiring()) continue;
        for (const auto& part : orb->Object().GetAllInChildren<CircleCollider>()) {
            if (part->IsTrigger()) continue;
            for (const auto& other : TouchedBy(*part)) {
                if (const auto peg = other->GetInParents<Peg>()) touched.insert(peg);
            }
        }
    }
    std::erase_if(_heldPegs, [&](const auto& held) { return !touched.contains(held.first); });
}
