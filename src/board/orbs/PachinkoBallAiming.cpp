/*
 * Turns the player's input into `_aimVector` and decides when the orb is fired. `TakeFirstAim`
 * gives a starting direction during set-up; after that `UpdateAiming` picks one source of aim a
 * frame, refreshes the prediction and then looks at the fire input. Clicks and button presses
 * arrive through events between frames, so their handlers just raise flags that `HandleFireInput`
 * reads. The object's rotation is kept in step with the aim, because the stick and confusion turn
 * the object and read the aim back from it.
 */
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/prediction/PredictionManager.h"
#include "board/prediction/TrajectorySimulation.h"
#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "run/relics/RelicEffect.h"

using InputManager = UI::ControllerInputManager;

namespace {

constexpr float STICK_DEAD_ZONE = 0.065f;
constexpr float DIAGONAL_DEAD_ZONE = 0.01f;

bool HasPointerMoved() { return Input::Axis(InputAction::MouseMove) != 0; }

}  // namespace

bool PachinkoBall::IsConfused() const {
    return _playerStatusEffectController &&
           _playerStatusEffectController->HasEffect(Battle::StatusEffects::StatusEffectType::Confusion);
}

Vec2 PachinkoBall::PointerDirection() const {
    const auto camera = Camera::Main();
    if (!camera) return {0, 0};
    const Vec3 way =
        Vec3(camera->ScreenToWorld(Input::PointerPosition()), camera->Object().Position().z) - Object().Position();
    const float length = glm::length(way);
    return length > 0 ? Vec2(way) / length : Vec2(0, 0);
}

void PachinkoBall::TakeFirstAim() {
    if (IsConfused()) {
        _previousAimVector = Math::Unit(Random::InUnitCircle());
    } else if (_previousAimVector == Vec2(0, 0)) {
        // With no earlier shot to go by, the orb points straight down.
        _previousAimVector = {0, -1};
    }
    const bool followsPointer = InputManager::IsPointerBased() && !InputManager::RequireConfirmationToFire();
    // Where a click fires at once, the pointer's direction wins over both the earlier aim and the
    // random one.
    _aimVector = followsPointer ? PointerDirection() : _previousAimVector;
    Object().SetRight(_aimVector);
    _currentControllerRotateSpeed = controllerRotateSpeedBase;
}

// The order sets the precedence: confusion overrides the diagonal limit, which overrides the free
// aim of mouse and stick.
void PachinkoBall::UpdateAiming() {
    const bool isConfused = IsConfused();
    if (isConfused) {
        // Unscaled time keeps the spin the same when the game runs faster or slower: 375 degrees a
        // second is 6.25 a frame at 60 frames a second.
        Object().Rotate(confusionRotateSpeed * Time::UnscaledDelta());
        _aimVector = Object().Right();
    } else if (RelicOwned(Relics::RelicEffect::AIM_LIMITER)) {
        AimAlongDiagonals();
    } else if (InputManager::primaryInputType == UI::InputType::Mouse && HasPointerMoved() &&
               !InputManager::RequireConfirmationToFire()) {
        AimAt(PointerDirection());
    } else {
        AimWithStick();
    }
    UpdatePrediction();
    // Comes last because `Fire` leaves the aiming state.
    HandleFireInput(isConfused);
}

void PachinkoBall::AimAt(Vec2 aim) {
    _aimVector = aim;
    Object().SetRight(aim);
    ShowSightLine(true);
}

void PachinkoBall::AimAlongDiagonals() {
    // Holds the diagonal before the offset is applied. Storing the turned aim instead would add
    // the offset again each frame.
    Vec2& diagonal = _preRotatedAimVector;
    if (InputManager::IsPointerBased() && HasPointerMoved()) {
        const Vec2 pointer = PointerDirection();
        diagonal = {pointer.x < 0 ? -DIAGONAL : DIAGONAL, pointer.y > 0 ? DIAGONAL : -DIAGONAL};
    } else {
        const Vec2 stick{Input::Axis(InputAction::Horizontal), Input::Axis(InputAction::Vertical)};
        // Each axis is kept when its input is idle, so pushing just left turns (0.5, -0.5) into
        // (-0.5, -0.5).
        if (std::abs(stick.x) >= DIAGONAL_DEAD_ZONE) diagonal.x = Math::Sign(stick.x) * DIAGONAL;
        if (std::abs(stick.y) >= DIAGONAL_DEAD_ZONE) diagonal.y = Math::Sign(stick.y) * DIAGONAL;
    }
    AimAt(Math::Turn(diagonal, _aimLimiterOffsetAngle));
}

void PachinkoBall::AimWithStick() {
    const float coarse = Input::Axis(InputAction::Horizontal);
    const float fineUp = Input::Axis(InputAction::VerticalSlow);
    const float fineSideways = Input::Axis(InputAction::HorizontalSlow);
    // A change of direction starts the ramp from 0. With the default values it then takes 225 / 30
    // = 7.5 seconds to reach full speed, against about 2.2 from the base speed of 160.
    if (Math::Sign(Input::PreviousAxis(InputAction::Horizontal)) != Math::Sign(coarse))
        _currentControllerRotateSpeed = 0;

    if (std::abs(fineUp) > STICK_DEAD_ZONE) {
        // The turn that raises an aim to the right lowers one to the left, so the sign is swapped
        // there.
        const bool pointsLeft = Object().Rotation() > 90 && Object().Rotation() < 270;
        ApplyRotationToAimer(smallMovementForce * (pointsLeft ? -fineUp : fineUp), false);
    } else if (std::abs(coarse) > STICK_DEAD_ZONE) {
        _currentControllerRotateSpeed = Math::MoveTowards(_currentControllerRotateSpeed, controllerRotateSpeedMax,
                                                          controllerRotateRampSpeed * Time::UnscaledDelta());
        ApplyRotationToAimer(coarse * _currentControllerRotateSpeed, true);
    } else if (std::abs(fineSideways) > STICK_DEAD_ZONE) {
        ApplyRotationToAimer(fineSideways * smallMovementForce, false);
    } else {
        _currentControllerRotateSpeed = controllerRotateSpeedBase;
    }
}

void PachinkoBall::ApplyRotationToAimer(float rate, bool keepAcceleration) {
    if (!keepAcceleration) _currentControllerRotateSpeed = 0;
    Object().Rotate(rate * Time::UnscaledDelta());
    _aimVector = Object().Right();
    ShowSightLine(true);
}

void PachinkoBall::ShowSightLine(bool shown) const {
    if (const auto sight = Get<TrajectorySimulation>()) sight->SetEnabled(shown);
}

void PachinkoBall::UpdatePrediction() {
    if (!_predictionManager) return;
    if (std::exchange(_shouldInitPrediction, false)) _predictionManager->InitializePachinko(Object());
    // Uses the same force as `Launch`, so that the predicted path starts like the real shot.
    _predictionManager->Predict(Object().Position(), ShotForce());
}

void PachinkoBall::MouseDraggedOnPlayfield() {
    // In this mode a press only moves the aim. Where a press fires, a drag must not count as one.
    if (InputManager::RequireConfirmationToFire()) _mouseDownOnPlayfield = true;
}

void PachinkoBall::HandleFireInput(bool isConfused) {
    // The press that closes a window should not fire the orb as well.
    if (Input::WasPressed(InputAction::Confirm) && !NubbinUI::GameBlockingWindow::wasOpenThisFrame())
        _fireButtonPressed = true;

    // A press on the playfield is used up here and goes before the fire button, whose flag stays
    // raised for the next frame if the orb does not fire now.
    if (!std::exchange(_mouseDownOnPlayfield, false)) {
        if (_fireButtonPressed) Fire();
    } else if (InputManager::RequireConfirmationToFire()) {
        if (!isConfused) AimAt(PointerDirection());
    } else if (Math::Length(_aimVector) > SHORTEST_AIM) {
        Fire();
    }
}
