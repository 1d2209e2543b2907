/*
 * Carries an orb through its states: waiting, aiming, firing and awaiting results. `Init` has to
 * come before the first run, because `InitializeMembers` reads the relics and the previous aim
 * that it stores. `Arm` opens the aiming state, `Fire` hands the orb to the physics, and
 * `OnLateUpdate` then picks the work of the frame by `CurrentState`. `StartDestroy` ends the
 * flight but leaves a hidden, inert object for the owner to remove. The aiming and contact methods
 * of the class share this state, above all `_aimVector` and `CurrentState`.
 */
#include "board/orbs/PachinkoBall.h"

#include "battle/flow/BattleController.h"
#include "battle/flow/PlayfieldMouseDetector.h"
#include "board/abilities/PoppedPegAbilities.h"
#include "board/abilities/RefreshAbilities.h"
#include "board/orbs/PachinkoFireButton.h"
#include "board/pegs/RegularPeg.h"
#include "board/prediction/PredictionManager.h"
#include "board/prediction/TrajectorySimulation.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "run/relics/RelicManager.h"

using namespace Battle::Pachinko::BallBehaviours;
using Relics::RelicEffect;

namespace {

// In units a second. An orb below this speed for more than `STUCK_KILL_TIME` seconds is ended by
// the slow rule.
constexpr float STUCK_BALL_SPEED_THRESHOLD = 0.25f;
constexpr float STUCK_KILL_TIME = 2.5f;
/// Pegs that move by position can carry an orb round a notch without its speed ever reading as stuck for long. An orb
/// that keeps within this many units of one spot for this many seconds is stuck all the same.
constexpr float LINGER_RADIUS = 0.75f;
constexpr float LINGER_KILL_TIME = 5;
/// The longest shots bounce for less than a minute. One that goes on for much longer has its orbs caught where they
/// never slow down nor settle (between pegs that grow back, bouncers, moving pegs or a pull), and would hold up the
/// battle for good.
constexpr float TRAPPED_KILL_TIME = 90;
constexpr float LOST_BALL_Y_THRESHOLD = -15;
constexpr float LOST_BALL_Y_THRESHOLD_POS = 5.5f;
/// Keeps a shot straight down from balancing on a peg right below.
constexpr float OFF_CENTER = 0.0005f;

}  // namespace

void PachinkoBall::Describe(Fields<PachinkoBall>& fields) {
    fields.Add("orbRarity", &PachinkoBall::orbRarity)
        .Add("_renderer", &PachinkoBall::_renderer)
        .Add("_launchSound", &PachinkoBall::_launchSound)
        .Add("FireForce", &PachinkoBall::FireForce)
        .Add("GravityScale", &PachinkoBall::GravityScale)
        .Add("MultiballForceMod", &PachinkoBall::MultiballForceMod)
        .Add("faceVelocity", &PachinkoBall::faceVelocity)
        .Add("isBattleOrb", &PachinkoBall::isBattleOrb)
        .Add("confusionRotateSpeed", &PachinkoBall::confusionRotateSpeed)
        .Add("controllerRotateSpeedBase", &PachinkoBall::controllerRotateSpeedBase)
        .Add("controllerRotateSpeedMax", &PachinkoBall::controllerRotateSpeedMax)
        .Add("controllerRotateRampSpeed", &PachinkoBall::controllerRotateRampSpeed)
        .Add("smallMovementForce", &PachinkoBall::smallMovementForce)
        .Method("FireDummy", &PachinkoBall::FireDummy)
        .Method("SetFiring", &PachinkoBall::SetFiring)
        .Method("SetRelicManager", &PachinkoBall::SetRelicManager)
        .Method("ResetBounces", &PachinkoBall::ResetBounces);
}
REGISTER_TYPE(PachinkoBall);

Ref<Sprite> PachinkoBall::sprite() const { return _renderer->sprite; }
Color PachinkoBall::color() const { return _renderer->color; }

// Answers false without a relic manager, so an orb that was given none behaves as if no relic were
// owned.
bool PachinkoBall::RelicOwned(RelicEffect effect) const {
    return _relicManager && _relicManager->RelicEffectActive(effect);
}

// Scales the collider's own radius by the object's x scale: 0.5 at a scale of 0.8 gives 0.4. The
// scale is taken to be the same on both axes.
float PachinkoBall::Radius() const { return Get<CircleCollider>()->Radius() * Object().LocalScale().x; }

// Setting up

void PachinkoBall::Init(Ref<Relics::RelicManager> relicManager, Vec2 previousAim,
                        Ref<PredictionManager> predictionManager,
                        Ref<Battle::StatusEffects::PlayerStatusEffectController> statusEffectController) {
    _previousAimVector = previousAim;
    _relicManager = relicManager;
    _predictionManager = predictionManager;
    _playerStatusEffectController = statusEffectController;
    _refreshPegHitThisTurn = false;
    if (!relicManager) return;

    // With no usable earlier aim, the limited aim starts down and to the right at (0.5, -0.5),
    // turned by whatever angle `InitAimLimiterValues` has stored by now, or by 0 if it has not
    // run.
    if (relicManager->AttemptUseRelic(RelicEffect::AIM_LIMITER) && Math::Length(previousAim) < SHORTEST_AIM) {
        _aimVector = _preRotatedAimVector = Math::Turn({DIAGONAL, -DIAGONAL}, _aimLimiterOffsetAngle);
    }
    if (RelicOwned(RelicEffect::ALL_ORBS_MORBID) && !Has<MorbidPachinkoBehaviour>() && !Has<ResetPegOnCollision>()) {
        Object().Add<MorbidPachinkoBehaviour>();
    }
}

void PachinkoBall::InitAimLimiterValues(Vec2 previousPreRotatedAim, float rotation) {
    _aimLimiterOffsetAngle = rotation;
    // An aim too short to have a direction leaves the stored diagonal as it was.
    if (Math::Length(previousPreRotatedAim) > SHORTEST_AIM) _preRotatedAimVector = previousPreRotatedAim;
}

// These events are shared by all orbs, so a dummy must be marked before it is activated, or the
// player's clicks and board refreshes would reach it too.
void PachinkoBall::OnActivated() {
    if (IsDummy) return;
    Listen(BattleController::OnBattleEnded, &PachinkoBall::StartDestroy);
    Listen(BattleController::onRefreshPotionActivated, &PachinkoBall::HandleBoardRefresh);
    Listen(Battle::PlayfieldMouseDetector::OnMouseClicked, &PachinkoBall::MouseDownOnPlayfield);
    Listen(Battle::PlayfieldMouseDetector::OnMouseDragged, &PachinkoBall::MouseDraggedOnPlayfield);
    Listen(PachinkoFireButton::OnFireButtonPressed, &PachinkoBall::FireButtonPressed);
}

void PachinkoBall::InitializeMembers() {
    if (IsDummy) return;
    // Holds the orb in place until `Fire`. A split-off orb is already firing by its first run, so
    // its body stays simulated.
    if (available()) Get<Body>()->SetSimulated(false);
    if (RelicOwned(RelicEffect::ALTERNATE_SHOT_POWER)) {
        // The relic's answer picks between double and half force: 400 becomes 800 or 200.
        FireForce *= _relicManager->AttemptUseRelic(RelicEffect::ALTERNATE_SHOT_POWER) ? 2 : 0.5f;
    }
    Object().SetPosition(Object().Position() - Vec3(OFF_CENTER, 0, 0));
    TakeFirstAim();
}

// Copies the radius once, so a later change of scale needs another call.
void PachinkoBall::SetTrajectorySimulationRadius() {
    if (const auto sight = Get<TrajectorySimulation>()) sight->radius = Radius();
}

// The shot

void PachinkoBall::Arm() {
    // A second call does nothing. Listeners to the arming event still see the orb as waiting,
    // since the state changes after it.
    if (CurrentState != FireballState::WAITING) return;
    OnPachinkoBallArmed();
    CurrentState = FireballState::AIMING;
    _predictionManager->CopyAllPegs();
    _predictionManager->SetLineRendererStatus(true);
    // The first `UpdatePrediction` after this does the set-up, once for each arming.
    _shouldInitPrediction = true;
}

void PachinkoBall::Fire() {
    _currentControllerRotateSpeed = 0;
    _mouseDownOnPlayfield = _fireButtonPressed = false;
    _previousAimVector = _aimVector;
    CurrentState = FireballState::FIRING;
    // The body has been out of the simulation since the first run, and must be back in it before
    // `Launch` adds the force.
    Get<Body>()->SetSimulated(true);
    Launch();

    if (const auto source = Get<AudioSource>()) source->PlayOneShot(_launchSound);
    if (!IsDummy && _predictionManager) _predictionManager->PlayerFired();
    OnShotFired(_aimVector);
}

// Skips the sound, the events and the state change of `Fire`; the state is left to `SetFiring`.
void PachinkoBall::FireDummy() { Launch(); }

void PachinkoBall::Launch() {
    const auto body = Get<Body>();
    body->gravityScale = GravityScale;
    // The length of the aim does not matter: (0.3, -0.4) becomes the unit vector (0.6, -0.8), and
    // 400 times that is (240, -320).
    body->AddForce(ShotForce());
    _shotTime = _timeSinceShot = 0;
    _lingerSpot = Object().Position();
    _lingerTimer = 0;
}

void PachinkoBall::WaitAndFire(float seconds) { Run(FireAfter(seconds)); }

Routine PachinkoBall::FireAfter(float seconds) {
    co_await Seconds(seconds);
    Fire();
}

void PachinkoBall::OnLateUpdate() {
    // A pause or a blocking window also stops the timers of the stuck rules.
    if (PauseMenu::WasPausedAtStartOfFrame || NubbinUI::GameBlockingWindow::windowOpen()) return;
    if (IsFiring()) {
        UpdateFlight();
    } else if (IsAiming()) {
        UpdateAiming();
    }
}

// The first rule that applies ends the flight: lost off the board, then slow, lingering and
// trapped. A dummy is exempt from them all, but not from the speed limit.
void PachinkoBall::UpdateFlight() {
    const auto body = Get<Body>();
    const float speed = Math::Length(body->velocity);
    const float height = Object().Position().y;
    ShowSightLine(false);
    _shotTime += Time::Delta();
    _timeSinceShot += Time::Delta();
    if (faceVelocity) Object().SetRight(body->velocity);
    if (!IsDummy) TrackLingering();

    if (isBattleOrb && !IsDummy && (height < LOST_BALL_Y_THRESHOLD || height > LOST_BALL_Y_THRESHOLD_POS)) {
        Log::Warning("Lost a ball of type: {}. Destroying from height: {}", Object().Name(), height);
        StartDestroy();
    } else if (!IsDummy && speed < STUCK_BALL_SPEED_THRESHOLD) {
        _stuckTimer += Time::Delta();
        // This return skips the two rules below while the orb is slow, though their timers run on.
        // After 2.4 slow seconds, one frame that reaches the last branch starts this count again
        // from 0.
        if (_stuckTimer <= STUCK_KILL_TIME) return;
        Log::Warning("Killing stuck pachinko ball! Stuck for {} seconds.", _stuckTimer);
        KillStuck(StuckRule::SLOW);
    } else if (!IsDummy && _lingerTimer > LINGER_KILL_TIME) {
        Log::Warning("Killing stuck pachinko ball! Stuck for {} seconds.", _lingerTimer);
        KillStuck(StuckRule::LINGERING);
    } else if (!IsDummy && _timeSinceShot > TRAPPED_KILL_TIME) {
        Log::Warning("Killing trapped pachinko ball! {} still in flight {} seconds after the shot.", Object().Name(),
                     _timeSinceShot);
        KillStuck(StuckRule::TRAPPED);
    } else {
        _stuckTimer = 0;
        // Keeps the direction: at a speed of 80 the velocity is multiplied by 50 / 80 = 0.625.
        if (speed > MaxSpeed) body->velocity *= MaxSpeed / speed;
    }
}

// The spot moves along once the orb is over 0.75 units from it. An orb circling with a radius of
// 0.3 never gets more than 0.6 away, so its timer keeps growing.
void PachinkoBall::TrackLingering() {
    const Vec2 here = Object().Position();
    if (Math::Length(here - _lingerSpot) > LINGER_RADIUS) {
        _lingerSpot = here;
        _lingerTimer = 0;
    } else {
        _lingerTimer += Time::Delta();
    }
}

void PachinkoBall::KillStuck(StuckRule rule) {
    OnStuckPachinkoBallKilled(rule);
    StartDestroy();
}

void PachinkoBall::TeleportTo(Vec3 position) {
    Object().SetPosition(position);
    const auto trail = GetInChildren<TrailRenderer>();
    if (!trail) return;
    // Without this the trail would draw a streak from the old position to the new one.
    trail->emitting = false;
    trail->Clear();
    Run(ResumeTrail());
}

Routine PachinkoBall::ResumeTrail() {
    co_await NextFrame();
    if (const auto trail = GetInChildren<TrailRenderer>()) trail->emitting = true;
}

void PachinkoBall::HandleBoardRefresh() {
    if (!IsFiring()) return;
    // Makes `meteoriteEnabled` answer false until the next `Init`.
    _refreshPegHitThisTurn = true;
    ClearOverlappingPegs();
}

/// A peg that comes back inside the orb would trap it.
void PachinkoBall::ClearOverlappingPegs() {
    for (const auto& collider :
         PhysicsWorld::Main().InCircle(Object().Position(), Radius(), LayerMask::Of({"PegCollider", "Bombs"}))) {
        if (const auto peg = collider->Get<RegularPeg>()) peg->PegActivated(true);
    }
}

void PachinkoBall::StartDestroy() {
    // Several causes can end the same flight, such as a trigger and a stuck rule. This guard lets
    // `OnPachinkoBallDestroyed` go out once.
    if (IsAwaitingResults()) return;
    // Has to be asked before the state is overwritten below.
    if (IsAiming() && _predictionManager) _predictionManager->SetLineRendererStatus(false);
    CurrentState = FireballState::AWAITING_RESULTS;
    const auto body = Get<Body>();
    body->gravityScale = 0;
    body->velocity = {0, 0};
    body->SetSimulated(false);
    Get<Collider>()->SetEnabled(false);

    for (const auto& renderer : Object().GetAllInChildren<Renderer>()) renderer->SetEnabled(false);
    if (IsDummy) return;

    OnPachinkoBallDestroyed(this);
    if (const auto refresher = Get<RefreshBoardOnPachinkoExit>()) refresher->RequestRefresh();
}

void PachinkoBall::DestroyMultiballs() {
    // The list is emptied before the walk, so a repeated call finds nothing to destroy. Children
    // already gone are skipped, and the others clear their own children before they go.
    for (const auto& child : std::exchange(_childMultiballs, {})) {
        if (!child) continue;
        child->DestroyMultiballs();
        child->Object().Destroy();
    }
}
