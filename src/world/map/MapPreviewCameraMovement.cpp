/*
 * Scrolls the room's camera over the map by pushing its physics body, and guards the way there and
 * back with one state. The map button leads from Closed to FreeMove; a second press or the
 * depletion of the player's health leads to Closing, and the camera's report that it has returned
 * leads to Closed. In FreeMove the frame update notes pointer presses and wheel notches, while
 * each physics step turns drag, axes or leftover speed into one scroll speed for Push.
 */
#include "world/map/MapPreviewCameraMovement.h"

#include "common/InputAction.h"
#include "common/ReturnCameraToDefaultPos.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "run/health/PlayerHealthController.h"
#include "run/health/ScreenShaker.h"
#include "world/map/CameraFollowPoint.h"
#include "world/map/MapPreviewOpenClose.h"

namespace Map::MinimapView {
namespace {

/// Pixels that the pointer must move in one step to count as dragging.
constexpr float DRAG_THRESHOLD = 1;
constexpr float SLOW_AXIS_DEAD_ZONE = 0.01f;
constexpr float SLOW_AXIS_GAIN = 5;
constexpr float WHEEL_GAIN = 2.5f;
constexpr float FASTEST_SCROLL = 8;
constexpr float SLOWEST_SCROLL = 0.02f;

}  // namespace

void MapPreviewCameraMovement::Describe(Fields<MapPreviewCameraMovement>& fields) {
    fields.Add("mapButton", &MapPreviewCameraMovement::mapButton)
        .Add("mouseDragDecaySpeed", &MapPreviewCameraMovement::mouseDragDecaySpeed)
        .Add("mouseDragMult", &MapPreviewCameraMovement::mouseDragMult)
        .Add("cameraMoveSpeed", &MapPreviewCameraMovement::cameraMoveSpeed)
        .Add("cameraBounceAmount", &MapPreviewCameraMovement::cameraBounceAmount)
        .Add("bossIconOffset", &MapPreviewCameraMovement::bossIconOffset)
        .Add("mouseDecayTime", &MapPreviewCameraMovement::mouseDecayTime)
        .Add("slingshotDecayTime", &MapPreviewCameraMovement::slingshotDecayTime)
        .Method("MapButtonPressed", &MapPreviewCameraMovement::MapButtonPressed)
        .Method("StartFreeMove", &MapPreviewCameraMovement::StartFreeMove);
}
REGISTER_TYPE(MapPreviewCameraMovement);

void MapPreviewCameraMovement::OnActivated() {
    Listen(Battle::PlayerHealthController::OnHealthDepleted, &MapPreviewCameraMovement::CloseMapAndLockCameraMovement);
}

void MapPreviewCameraMovement::OnFirstRun() {
    const auto map = Scenes::FindWithTag("MapController");
    if (!map) {
        disabled = true;
        if (mapButton) mapButton->interactable = false;
        return;
    }
    _cameraBody = Get<Body>();
    _returnCamera = Get<ReturnCameraToDefaultPos>();
    _returnCamera->onCameraFinishedLerp.Add(this, &MapPreviewCameraMovement::CloseLerpComplete);
    _mapPreviewOpenClose = map->Get<MapPreviewOpenClose>();
    _parchmentXPos = map->GetInChildren<Canvas>(Search::INCLUDE_INACTIVE)->Object().Position().x;

    const auto follower = map->Get<CameraFollowPoint>();
    _hero = follower->targetTransform();
    // The boss marks the lower end and the camera's starting height the upper one: a boss at -40
    // with an offset of 5 makes the lower end -35.
    _minY = follower->bossIconTransform()->Position().y + bossIconOffset;
    _maxY = _returnCamera->initialPosition().y;
}

void MapPreviewCameraMovement::MapButtonPressed() {
    if (PauseMenu::Paused || PauseMenu::PauseBlock || disabled) return;
    if (_state != MapPreviewState::Closed) {
        CloseMapAndLockCameraMovement();
    } else if (!NubbinUI::GameBlockingWindow::windowOpen()) {
        OpenPreview();
    }
}

void MapPreviewCameraMovement::OpenPreview() {
    _mapPreviewOpenClose->Open();
    // A shake puts the camera back as it stops, so the room's place is read only afterwards.
    Tweens::Stop(Object());
    _returnCamera->SetNewDefaultPosition();
    _returnCamera->freeCameraMoving = true;
    BlockShaking(true);
    Object().SetPosition(Vec2(_parchmentXPos, Math::Clamp(_hero->Position().y, _minY, _maxY)));
    _dragSpeed = _releaseSpeed = 0;
    _state = MapPreviewState::FreeMove;
}

void MapPreviewCameraMovement::CloseMapAndLockCameraMovement() {
    // Health can run out with the map closed or the camera already on its way back, and the camera
    // must then be left alone.
    if (_state != MapPreviewState::FreeMove) return;
    // Set before the return starts, since CloseLerpComplete ignores a return that ends in another
    // state.
    _state = MapPreviewState::Closing;
    _cameraBody->velocity = {0, 0};
    _returnCamera->ReturnToDefault(0, true);
}

void MapPreviewCameraMovement::CloseLerpComplete() {
    if (_state != MapPreviewState::Closing) return;
    _mapPreviewOpenClose->Close();
    _state = MapPreviewState::Closed;
    BlockShaking(false);
}

void MapPreviewCameraMovement::BlockShaking(bool blocked) const {
    if (const auto shaker = Get<Battle::ScreenShaker>()) shaker->blocked = blocked;
}

void MapPreviewCameraMovement::OnUpdate() {
    if (_state != MapPreviewState::FreeMove) return;
    if (Input::WasPointerPressed()) _mouseDragOrigin = Input::PointerPosition();
    // Forgetting the old position makes the first step of a drag measure no movement, rather than
    // the jump from where the last drag ended.
    if (Input::WasPointerPressed() || Input::WasPointerReleased()) _previousPointer.reset();
    // A notch of the wheel lasts one frame, which may hold no physics step; so it flings the map as a drag does.
    if (const float notches = Input::Wheel().y; notches != 0) {
        _releaseSpeed = Math::Clamp(WHEEL_GAIN * notches, -FASTEST_SCROLL, FASTEST_SCROLL);
        _slingshotDecayTimer = slingshotDecayTime;
    }
}

void MapPreviewCameraMovement::OnFixedUpdate() {
    if (_state != MapPreviewState::FreeMove) return;
    // Converts a step to real seconds, so that drags fade equally fast at different game speeds:
    // at scale 2 a step counts half. A stopped clock gives 0 instead of a division by zero.
    const float realStep = Time::Scale() > 0 ? Time::FIXED_STEP / Time::Scale() : 0;
    Push(ScrollSpeed(realStep));
}

float MapPreviewCameraMovement::ScrollSpeed(float realStep) {
    if (Input::IsPointerHeld()) {
        _slingshotDecayTimer = slingshotDecayTime;
        _releaseSpeed = DragSpeed(realStep);
        return _releaseSpeed;
    }
    if (const float axis = Input::Axis(InputAction::VerticalSlow); std::abs(axis) > SLOW_AXIS_DEAD_ZONE) {
        return Math::Clamp(SLOW_AXIS_GAIN * axis, -FASTEST_SCROLL, FASTEST_SCROLL);
    }
    if (const float axis = Input::Axis(InputAction::UIVertical); axis != 0) return axis;
    // The leftover fades only in steps without other input. OutQuint keeps it strong for long:
    // with 0.25 of 0.5 seconds left it is still at 1 - 0.5^5, about 97 percent.
    _slingshotDecayTimer -= realStep;
    return _releaseSpeed * EaseAt(Ease::OutQuint, Math::Clamp01(_slingshotDecayTimer / slingshotDecayTime));
}

float MapPreviewCameraMovement::DragSpeed(float realStep) {
    const Vec2 pointer = Input::PointerPosition();
    const float moved = pointer.y - _previousPointer.value_or(pointer).y;
    _previousPointer = pointer;
    if (std::abs(moved) <= DRAG_THRESHOLD) {
        // _dragSpeed itself stays untouched, so the fade is linear: with a decay time of 0.5, a
        // pointer still for 0.25 seconds leaves half of it.
        _mouseDecayTimer -= realStep;
        return _dragSpeed * Math::Clamp01(_mouseDecayTimer / mouseDecayTime);
    }
    // With a multiplier of 3, a drag of 108 pixels on a screen 1080 high gives a speed of 0.3. The
    // origin then creeps after the pointer, so the same reach slowly counts for less.
    _dragSpeed = (_mouseDragOrigin.y - pointer.y) / Screen::Size().y * mouseDragMult;
    _mouseDragOrigin = Math::MoveTowards(Vec3(_mouseDragOrigin, 0), Vec3(pointer, 0), mouseDragDecaySpeed * realStep);
    _mouseDecayTimer = mouseDecayTime;
    return _dragSpeed;
}

void MapPreviewCameraMovement::Push(float speed) const {
    const float height = Object().Position().y;
    // 1 above the map, -1 below it.
    const float outwards = height > _maxY ? 1.0f : (height < _minY ? -1.0f : 0.0f);
    // A product above 0 means that the camera is moving further out. Flipping the velocity makes
    // it negative, so one crossing bounces once: 4 becomes -2.4 at a bounce of 0.6.
    if (_cameraBody->velocity.y * outwards > 0) {
        _cameraBody->velocity *= -cameraBounceAmount;
    } else if (speed * outwards <= 0 && std::abs(speed) > SLOWEST_SCROLL) {
        // Faster time runs more physics steps in a real second, so each one pushes less.
        _cameraBody->AddForce({0, speed * cameraMoveSpeed / std::max(Time::Scale(), 1.0f)});
    }
}

}  // namespace Map::MinimapView
