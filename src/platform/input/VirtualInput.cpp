/*
 * Builds SDL events by hand and appends them to the queue of InputState, where they are taken by
 * the same code as those of real devices. SetAction finds the controls of an action and passes
 * them through Work to the calls for single keys, buttons and axes. Nothing changes until
 * InputState::Update takes the events, in the order of the calls. Positions are flipped on the
 * way, since SDL counts y from the top.
 */
#include "platform/input/VirtualInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/render/Screen.h"

namespace {

// SDL numbers real pads from 0 and uses -1 for none, so this id cannot meet that of a real pad.
constexpr SDL_JoystickID VIRTUAL_PAD = -2;

// The enums are cast straight to SDL's numbers below; these samples stop the build if they drift
// apart.
static_assert(static_cast<int>(Key::Up) == SDL_SCANCODE_UP && static_cast<int>(Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

SDL_Event& Queue(Uint32 type) {
    // Fields that a caller does not fill stay zero. The reference remains good while more events
    // are appended, as a deque does not move its elements then.
    SDL_Event& event = InputState::Get().waiting.emplace_back();
    event.type = type;
    return event;
}

void QueueFinger(Uint32 type, Vec2 position, int finger) {
    SDL_TouchFingerEvent& event = Queue(type).tfinger;
    event.fingerId = finger;
    // SDL gives touches as fractions of the window: on a screen of 800 by 600, the point 200, 150
    // becomes 0.25, 0.75.
    event.x = position.x / Screen::Width();
    event.y = 1 - position.y / Screen::Height();
}

/// Where the mouse will be once the waiting events are taken, from the top left.
SDL_Point MouseAfterQueue() {
    const InputState& state = InputState::Get();
    // Searched from the back, since the newest motion decides where the mouse ends up.
    for (auto event = state.waiting.rbegin(); event != state.waiting.rend(); ++event) {
        if (event->type == SDL_MOUSEMOTION) return {event->motion.x, event->motion.y};
    }
    return {static_cast<int>(state.devices.pointer.x), static_cast<int>(Screen::Height() - state.devices.pointer.y)};
}

void Work(Control control, float value) {
    // Any value but 0 presses a key or button, so -1 does too when the action has no negative
    // control.
    const bool down = value != 0;
    switch (control.kind) {
        case Control::Kind::Key: VirtualInput::SetKey(static_cast<Key>(control.index), down); break;
        case Control::Kind::PadButton: VirtualInput::SetPadButton(static_cast<PadButton>(control.index), down); break;
        case Control::Kind::PadAxis: VirtualInput::SetPadAxis(static_cast<PadAxis>(control.index), value); break;
        case Control::Kind::MouseWheel: VirtualInput::TurnWheel(static_cast<int>(value)); break;
        case Control::Kind::MouseMove: break;
        case Control::Kind::MouseButton:
            VirtualInput::SetMouseButton(static_cast<MouseButton>(control.index), down);
            break;
    }
}

const Control* FirstOf(const std::vector<Control>& controls, InputDevice device) {
    const auto found = std::ranges::find(controls, device, &Control::Device);
    return found == controls.end() ? nullptr : &*found;
}

}  // namespace

void VirtualInput::MoveMouse(Vec2 position) {
    SDL_MouseMotionEvent& event = Queue(SDL_MOUSEMOTION).motion;
    event.x = static_cast<int>(std::lround(position.x));
    event.y = static_cast<int>(std::lround(Screen::Height() - position.y));
}

void VirtualInput::SetMouseButton(MouseButton button, bool down) {
    // A button event carries its own position, so it takes that of a move still in the queue. This
    // lets Click press at the point to which it has just sent the mouse.
    const SDL_Point mouse = MouseAfterQueue();
    SDL_MouseButtonEvent& event = Queue(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP).button;
    event.button = static_cast<Uint8>(SDL_BUTTON_LEFT + static_cast<int>(button));
    event.x = mouse.x;
    event.y = mouse.y;
}

void VirtualInput::Click(Vec2 position, MouseButton button) {
    MoveMouse(position);
    SetMouseButton(button, true);
    SetMouseButton(button, false);
}

void VirtualInput::TurnWheel(int notches) { Queue(SDL_MOUSEWHEEL).wheel.preciseY = static_cast<float>(notches); }

void VirtualInput::FingerDown(Vec2 position, int finger) { QueueFinger(SDL_FINGERDOWN, position, finger); }

void VirtualInput::MoveFinger(Vec2 position, int finger) { QueueFinger(SDL_FINGERMOTION, position, finger); }

void VirtualInput::FingerUp(Vec2 position, int finger) { QueueFinger(SDL_FINGERUP, position, finger); }

void VirtualInput::Tap(Vec2 position) {
    FingerDown(position);
    FingerUp(position);
}

void VirtualInput::SetKey(Key key, bool down) {
    Queue(down ? SDL_KEYDOWN : SDL_KEYUP).key.keysym.scancode = static_cast<SDL_Scancode>(key);
}

void VirtualInput::TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void VirtualInput::SetPadButton(PadButton button, bool down) {
    SDL_ControllerButtonEvent& event = Queue(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP).cbutton;
    event.which = VIRTUAL_PAD;
    event.button = static_cast<Uint8>(button);
}

void VirtualInput::TapPadButton(PadButton button) {
    SetPadButton(button, true);
    SetPadButton(button, false);
}

void VirtualInput::SetPadAxis(PadAxis axis, float value) {
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    SDL_ControllerAxisEvent& event = Queue(SDL_CONTROLLERAXISMOTION).caxis;
    event.which = VIRTUAL_PAD;
    event.axis = static_cast<Uint8>(axis);
    // On SDL's sticks positive y is down, so LeftY at 1 is sent as -32767. The clamp keeps a value
    // such as 2 from leaving the range of 16 bits.
    event.value = static_cast<Sint16>(std::clamp(pointsDown ? -value : value, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX);
}

void VirtualInput::UnplugPad() { Queue(SDL_CONTROLLERDEVICEREMOVED).cdevice.which = VIRTUAL_PAD; }

void VirtualInput::SetAction(ActionKey key, InputDevice device, float value) {
    const InputState::Action* action = InputState::Get().Require(key);
    if (!action) return;
    const Control* positive = FirstOf(action->binding.controls, device);
    const Control* negative = FirstOf(action->binding.negative, device);
    if (!positive) return Log::Error("This device has no control for the action {}", action->binding.name);
    if (!negative) return Work(*positive, value);
    // Both sides are worked each time, so that a change of direction lets go of the other one:
    // going from 1 to -1 releases the positive control, then presses the negative one.
    Work(*positive, std::max(value, 0.0f));
    Work(*negative, std::max(-value, 0.0f));
}

void VirtualInput::TapAction(ActionKey action, InputDevice device, float direction) {
    SetAction(action, device, direction);
    SetAction(action, device, 0);
}

void VirtualInput::SetFocus(bool focused) {
    Queue(SDL_WINDOWEVENT).window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
}

void VirtualInput::CloseWindow() { Queue(SDL_QUIT); }

// An event that was refused stays in the queue, so this can still be true right after an Update.
bool VirtualInput::IsBusy() { return !InputState::Get().waiting.empty(); }
