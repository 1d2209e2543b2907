#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <set>

#include "platform/core/Math.h"
#include "platform/input/Controls.h"
#include "platform/input/InputBindings.h"

/// What is held on each device, as far as the events taken so far tell. Private to the input folder.
class Devices {
public:
    /// Forgets what lasts for one frame only.
    void BeginFrame();

    /// Refuses an event that would undo something of this frame before the game has seen it.
    bool Take(const SDL_Event& event);

    float ValueOf(Control control, float deadZone) const;

    std::bitset<SDL_NUM_SCANCODES> keys;
    std::bitset<SDL_NUM_SCANCODES> changedKeys;
    InputDevice lastDevice = InputDevice::None;

    Vec2 pointer{0, 0};
    Vec2 pointerDelta{0, 0};
    Vec2 wheel{0, 0};
    bool pointerHeld = false;
    bool pointerChanged = false;
    bool pointerIsFinger = false;
    bool mouseInWindow = false;
    std::set<SDL_FingerID> fingers;

private:
    struct Pad {
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
    };

    bool TakeKey(const SDL_KeyboardEvent& event);
    bool TakeMouseMotion(const SDL_MouseMotionEvent& event);
    bool TakeMouseButton(const SDL_MouseButtonEvent& event);
    bool TakeFinger(const SDL_TouchFingerEvent& event);
    bool TakePadButton(const SDL_ControllerButtonEvent& event);
    bool TakePadAxis(const SDL_ControllerAxisEvent& event);
    void MovePointer(Vec2 position, bool isFinger);
    void HoldPointer(bool held);

    static constexpr int MOUSE_BUTTONS = 3;
    std::bitset<MOUSE_BUTTONS> _mouseButtons;
    std::bitset<MOUSE_BUTTONS> _changedMouseButtons;
    std::optional<SDL_FingerID> _leadingFinger;
    std::map<SDL_JoystickID, Pad> _pads;
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> _changedPadButtons;
    std::bitset<SDL_CONTROLLER_AXIS_MAX> _changedPadAxes;
};
