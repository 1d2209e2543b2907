/*
 * Folds SDL events into the held state of keys, mouse, fingers and pads. BeginFrame clears the
 * change marks and movement, Take then records events, and ValueOf reads the result as a number. A
 * button or key may change once per frame; a further change is refused with false and leaves the
 * held state as it was, so the event can be offered again after the next BeginFrame. This way a
 * press and release that arrive together are seen in separate frames.
 */
#include "platform/input/Devices.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"

namespace {

/// A stick that only drifts must not make its pad the device in use.
constexpr float DELIBERATE_TILT = 0.35f;

/// Events of no window come from `VirtualInput`, in pixels from the top left.
Vec2 ToScreen(Uint32 window, int x, int y) {
    // Screen positions count y upwards, so the distance from the top is turned round.
    return window == 0 ? Vec2(x, Screen::Height() - y) : Screen::WindowToScreen(Vec2(x, y));
}

float WithoutDeadZone(float value, float deadZone) {
    // Rescales what lies beyond the dead zone so that the value starts from 0 without a jump: with
    // a zone of 0.2, 0.6 gives 0.5 and -0.6 gives -0.5.
    return std::abs(value) <= deadZone ? 0 : std::copysign((std::abs(value) - deadZone) / (1 - deadZone), value);
}

}  // namespace

void Devices::BeginFrame() {
    changedKeys.reset();
    _changedMouseButtons.reset();
    _changedPadButtons.reset();
    _changedPadAxes.reset();
    pointerChanged = false;
    pointerDelta = wheel = {0, 0};
}

bool Devices::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TakeKey(event.key);
        case SDL_MOUSEMOTION: return TakeMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TakeMouseButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TakeFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return TakePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return TakePadAxis(event.caxis);
        // Dropping the pad also drops its held buttons and tilts, which would otherwise stay in
        // the sums of ValueOf.
        case SDL_CONTROLLERDEVICEREMOVED: _pads.erase(event.cdevice.which); break;
        case SDL_MOUSEWHEEL:
            wheel += Vec2(event.wheel.preciseX, event.wheel.preciseY);
            lastDevice = InputDevice::Pointer;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouseInWindow = false;
            break;
    }
    return true;
}

float Devices::ValueOf(Control control, float deadZone) const {
    float value = 0;
    switch (control.kind) {
        case Control::Kind::Key: return keys[control.index];
        case Control::Kind::MouseButton: return _mouseButtons[control.index];
        case Control::Kind::MouseMove: return pointerDelta != Vec2(0, 0);
        case Control::Kind::MouseWheel: return wheel.y;
        case Control::Kind::PadButton:
            // Pads are added up, so the same button held on two pads gives 2.
            for (const auto& [id, pad] : _pads) value += pad.buttons[control.index];
            break;
        case Control::Kind::PadAxis:
            for (const auto& [id, pad] : _pads) value += WithoutDeadZone(pad.axes[control.index], deadZone);
            break;
    }
    return value;
}

bool Devices::TakeKey(const SDL_KeyboardEvent& event) {
    const auto key = static_cast<std::size_t>(event.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    // Key repeats change nothing and are accepted here, before the once-per-frame test could
    // refuse them.
    if (key >= keys.size() || keys[key] == down) return true;
    if (changedKeys[key]) return false;
    changedKeys[key] = true;
    keys[key] = down;
    if (down) lastDevice = InputDevice::Keyboard;
    return true;
}

bool Devices::TakeMouseMotion(const SDL_MouseMotionEvent& event) {
    // SDL also reports touches as mouse events; those are dropped because TakeFinger handles the
    // touch itself. A leading finger keeps the mouse from moving the pointer.
    if (event.which == SDL_TOUCH_MOUSEID || _leadingFinger) return true;
    if (pointerChanged) return false;  // a press or release happens where it was made
    MovePointer(ToScreen(event.windowID, event.x, event.y), false);
    return true;
}

bool Devices::TakeMouseButton(const SDL_MouseButtonEvent& event) {
    const int button = event.button - SDL_BUTTON_LEFT;
    if (event.which == SDL_TOUCH_MOUSEID || button < 0 || button >= MOUSE_BUTTONS) return true;
    // A changed pointer refuses other buttons too, since taking one would move the pointer away
    // from where the press or release happened.
    if (_changedMouseButtons[button] || pointerChanged) return false;
    _changedMouseButtons[button] = true;
    _mouseButtons[button] = event.type == SDL_MOUSEBUTTONDOWN;
    if (_leadingFinger) return true;
    MovePointer(ToScreen(event.windowID, event.x, event.y), false);
    // Passes the left button whichever one changed, so a right click moves the pointer but does
    // not hold it.
    HoldPointer(_mouseButtons[static_cast<int>(MouseButton::Left)]);
    return true;
}

bool Devices::TakeFinger(const SDL_TouchFingerEvent& event) {
    if (pointerChanged) return false;
    if (event.type == SDL_FINGERDOWN) {
        // Only a finger that lands when no other is down leads. If it lifts while a second stays,
        // nobody leads until a finger lands on an empty screen.
        if (fingers.empty()) _leadingFinger = event.fingerId;
        fingers.insert(event.fingerId);
    }
    const bool lifts = event.type == SDL_FINGERUP;
    if (lifts) fingers.erase(event.fingerId);
    if (_leadingFinger != event.fingerId) return true;

    // SDL gives finger positions as fractions from the top left, hence the scaling and the flipped
    // y.
    MovePointer(Vec2(event.x * Screen::Width(), (1 - event.y) * Screen::Height()), true);
    HoldPointer(!lifts);
    if (lifts) _leadingFinger.reset();
    return true;
}

bool Devices::TakePadButton(const SDL_ControllerButtonEvent& event) {
    if (event.button >= SDL_CONTROLLER_BUTTON_MAX) return true;
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (_pads[event.which].buttons[event.button] == down) return true;
    // The mark is shared by the pads: after one pad's button changes, the same button on another
    // pad waits for the next frame.
    if (_changedPadButtons[event.button]) return false;
    _changedPadButtons[event.button] = true;
    _pads[event.which].buttons[event.button] = down;
    if (down) lastDevice = InputDevice::Pad;
    return true;
}

bool Devices::TakePadAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis >= SDL_CONTROLLER_AXIS_MAX) return true;
    const bool pointsDown = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The raw range is -32768 to 32767, so the lowest value would fall just below -1.
    const float tilt = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    float& axis = _pads[event.which].axes[event.axis];
    const bool wasPushed = std::abs(axis) > DELIBERATE_TILT;
    const bool isPushed = std::abs(tilt) > DELIBERATE_TILT;
    // Only crossing the threshold is limited to once per frame; smaller movements simply overwrite
    // the tilt.
    if (wasPushed != isPushed) {
        if (_changedPadAxes[event.axis]) return false;
        _changedPadAxes[event.axis] = true;
    }
    axis = pointsDown ? -tilt : tilt;
    if (isPushed) lastDevice = InputDevice::Pad;
    return true;
}

void Devices::MovePointer(Vec2 position, bool isFinger) {
    // Added up, as several motions may arrive in one frame.
    pointerDelta += position - pointer;
    pointer = position;
    pointerIsFinger = isFinger;
    mouseInWindow = !isFinger;
    lastDevice = InputDevice::Pointer;
}

void Devices::HoldPointer(bool held) {
    // Overwrites the mark, so callers must first refuse events while it is set; otherwise a second
    // call could wipe out a press.
    pointerChanged = pointerHeld != held;
    pointerHeld = held;
}
