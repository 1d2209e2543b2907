/*
 * Turns a horizontal axis, polled once a frame, into steps for settings widgets. Both classes need
 * their Step call in idle frames too, since a zero axis is what ends one push and lets the next
 * count.
 */
#include "frontend/settings/StickSteps.h"

#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "platform/input/Input.h"

namespace {

constexpr float REPEAT_INTERVAL = 0.1f;
constexpr int STEP_NOTE = 2;

float FirstPushed(ActionKey first, ActionKey second) {
    const float axis = Input::Axis(first);
    return axis != 0 ? axis : Input::Axis(second);
}

}  // namespace

int StickLatch::Step(const SceneObject& chooser) {
    const float axis = FirstPushed(InputAction::Horizontal, InputAction::UIHorizontal);
    // Recorded before the early return, so a push already held when the chooser becomes selected
    // does not count. Axis values of 0, 0.3, 0.8, 0, -1 give 0, 1, 0, 0, -1.
    const bool wasPushed = std::exchange(_horizontalAxisDetected, axis != 0);
    if (axis == 0 || wasPushed || !Selection::Is(chooser) || UI::ControllerInputManager::IsPointerBased()) return 0;
    return axis < 0 ? -1 : 1;
}

float StickRepeat::Step(const SceneObject& slider) {
    const float axis = Selection::Is(slider) ? FirstPushed(InputAction::UIHorizontal, InputAction::Horizontal) : 0;
    if (axis == 0) {
        _slidingTimer = 0;
        return 0;
    }

    const bool isNewPush = _slidingTimer == 0;
    _slidingTimer += Time::UnscaledDelta();
    if (isNewPush) return _stepsAtOnce ? axis : 0;
    if (_slidingTimer < _delay) return 0;

    _slidingSkipTimer += Time::UnscaledDelta();
    if (_slidingSkipTimer < REPEAT_INTERVAL) return 0;
    // Clearing the timer, rather than subtracting the interval, limits a slow frame of 0.3 s to
    // one step.
    _slidingSkipTimer = 0;
    return axis;
}

void PlayStepSound() { UI::ButtonHandleHover::OnUIButtonHover(STEP_NOTE); }
