#pragma once

#include "platform/core/Math.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"

/// Hands for tests and playtests. Each call queues the device events that real hardware would send, so it takes effect
/// with the next frame, with or without a window. A tap or click takes two frames: down, then up.
/// Positions are screen pixels from the lower left corner.
class VirtualInput {
public:
    static void MoveMouse(Vec2 position);
    static void SetMouseButton(MouseButton button, bool down);
    static void Click(Vec2 position, MouseButton button = MouseButton::Left);
    static void TurnWheel(int notches);

    static void FingerDown(Vec2 position, int finger = 0);
    static void MoveFinger(Vec2 position, int finger = 0);
    static void FingerUp(Vec2 position, int finger = 0);
    static void Tap(Vec2 position);

    static void SetKey(Key key, bool down);
    static void TapKey(Key key);

    static void SetPadButton(PadButton button, bool down);
    static void TapPadButton(PadButton button);
    static void SetPadAxis(PadAxis axis, float value);
    static void UnplugPad();

    /// Works the first control that `device` has for the action: -1 or 1 pushes it that way, 0 lets it go.
    static void SetAction(ActionKey action, InputDevice device, float value);
    static void TapAction(ActionKey action, InputDevice device, float direction = 1);

    static void SetFocus(bool focused);
    static void CloseWindow();

    /// Whether queued events still wait for a frame.
    static bool IsBusy();
};
