#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/Controls.h"

/// An action of content/settings/input.yaml, given by its name or by its id: `"Confirm"` or `0`.
struct ActionKey {
    ActionKey(int id) : id(id) {}
    ActionKey(const char* name) : name(name) {}
    ActionKey(std::string_view name) : name(name) {}
    ActionKey(const std::string& name) : name(name) {}

    int id = -1;
    std::string_view name;
};

/// What the player is doing in this frame. Nothing goes down and up within one frame: the release of a very quick tap
/// arrives in the next one.
class Input {
public:
    // Named actions. Asking for one that does not exist logs an error. An axis is held when pushed past half-way.
    static bool WasPressed(ActionKey action);
    static bool IsHeld(ActionKey action);
    static bool WasReleased(ActionKey action);
    /// From -1 to 1, right and up being positive, and exactly 0 at rest.
    static float Axis(ActionKey action);
    static float PreviousAxis(ActionKey action);
    static bool HasAction(ActionKey action);
    /// Whether any action that is not an axis went down.
    static bool WasAnyButtonPressed();

    // The pointer is the mouse with its left button, or the first finger on the screen: further fingers are only
    // counted.
    /// In screen pixels from the lower left corner. Stays where it was last seen.
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool WasPointerPressed();
    static bool IsPointerHeld();
    static bool WasPointerReleased();
    /// Whether anything can be under the pointer: the mouse is in the window, or the finger is down or lifts this
    /// frame.
    static bool IsPointerPresent();
    static bool IsPointerAFinger();
    static int TouchCount();
    /// Notches turned in this frame; positive y is away from the player.
    static Vec2 Wheel();

    static bool WasKeyPressed(Key key);
    static bool IsKeyHeld(Key key);
    static bool WasAnyKeyPressed();
    static bool IsAnyKeyHeld();

    /// Stays as it is until another device is used.
    static InputDevice LastDevice();
    /// Chooses one of the content's `padLayouts`; "Default" at the start.
    static void SetPadLayout(std::string_view name);

    /// Takes the events that have come since the last frame, and passes quit and focus on. The application calls it.
    static void Update();
};
