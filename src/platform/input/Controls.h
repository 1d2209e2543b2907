#pragma once

/// The kind of device that the player last used. A finger counts as the pointer.
enum class InputDevice { None, Keyboard, Pointer, Pad };

/// A key by its place on the keyboard. The numbers are the USB usage codes.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Return = 40, Escape, Backspace, Tab, Space, Minus, Equals,
    Comma = 54, Period,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PageUp = 75, Delete, End, PageDown, Right, Left, Down, Up,
};
// clang-format on

enum class MouseButton { Left, Middle, Right };

/// A button of a game controller. A is the lowest of the four face buttons, B the right one, X the left one.
// clang-format off
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right,
};
// clang-format on

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
