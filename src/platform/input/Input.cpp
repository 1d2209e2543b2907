/*
 * Answers the game's questions about input from the one InputState, without keeping anything
 * itself. Action queries compare an action's present value with its previous one, while pointer
 * and key queries read the device state and its change marks directly.
 */
#include "platform/input/Input.h"

#include "platform/input/InputState.h"

namespace {

// Shared by the press, hold and release tests, so they agree on the edge: exactly 0.5 counts as
// not held.
constexpr float HELD_FROM = 0.5f;

const Devices& Hardware() { return InputState::Get().devices; }

const InputState::Action& ActionOf(ActionKey key) {
    // Stands in for an action that Require does not find, so callers need no null check.
    static const InputState::Action AT_REST;
    const InputState::Action* action = InputState::Get().Require(key);
    return action ? *action : AT_REST;
}

// Going from 0.4 to 0.6 is a press; going from 0.6 to 0.9 is not, as the action was held already.
bool WentDown(const InputState::Action& action) { return action.value > HELD_FROM && action.previous <= HELD_FROM; }

// Leaves out actions with a negative side and those bound to mouse movement, so that moving the
// mouse does not pass for a button press.
bool IsButton(const ActionBinding& binding) {
    return binding.negative.empty() &&
           std::ranges::count(binding.controls, Control::Kind::MouseMove, &Control::kind) == 0;
}

}  // namespace

void Input::Update() { InputState::Get().Update(); }

bool Input::WasPressed(ActionKey action) { return WentDown(ActionOf(action)); }

bool Input::IsHeld(ActionKey action) { return ActionOf(action).value > HELD_FROM; }

bool Input::WasReleased(ActionKey key) {
    const InputState::Action& action = ActionOf(key);
    return action.value <= HELD_FROM && action.previous > HELD_FROM;
}

float Input::Axis(ActionKey action) { return ActionOf(action).value; }

float Input::PreviousAxis(ActionKey action) { return ActionOf(action).previous; }

bool Input::HasAction(ActionKey action) { return InputState::Get().Find(action) != nullptr; }

bool Input::WasAnyButtonPressed() {
    return std::ranges::any_of(InputState::Get().actions,
                               [](const auto& action) { return WentDown(action) && IsButton(action.binding); });
}

Vec2 Input::PointerPosition() { return Hardware().pointer; }

Vec2 Input::PointerDelta() { return Hardware().pointerDelta; }

// The mark is set only when the hold flips, so together with the present hold it tells a press
// from a release.
bool Input::WasPointerPressed() { return Hardware().pointerChanged && Hardware().pointerHeld; }

bool Input::IsPointerHeld() { return Hardware().pointerHeld; }

bool Input::WasPointerReleased() { return Hardware().pointerChanged && !Hardware().pointerHeld; }

// A finger clears `mouseInWindow`, so it is present only while held and in the frame of its
// release, when its last position still matters.
bool Input::IsPointerPresent() { return Hardware().mouseInWindow || IsPointerHeld() || WasPointerReleased(); }

bool Input::IsPointerAFinger() { return Hardware().pointerIsFinger; }

int Input::TouchCount() { return static_cast<int>(Hardware().fingers.size()); }

Vec2 Input::Wheel() { return Hardware().wheel; }

// A key changes at most once per frame, so one that is both changed and down must have been
// pressed in this frame.
bool Input::WasKeyPressed(Key key) { return IsKeyHeld(key) && Hardware().changedKeys[static_cast<int>(key)]; }

bool Input::IsKeyHeld(Key key) { return Hardware().keys[static_cast<int>(key)]; }

bool Input::WasAnyKeyPressed() { return (Hardware().keys & Hardware().changedKeys).any(); }

bool Input::IsAnyKeyHeld() { return Hardware().keys.any(); }

InputDevice Input::LastDevice() { return Hardware().lastDevice; }

void Input::SetPadLayout(std::string_view name) { InputState::Get().SetPadLayout(name); }
