/*
 * Gives names to the integer ids by which code asks for input actions. The numbers must agree with
 * the settings file, so neither side can be renumbered alone.
 */
#pragma once

/// The ids of the numbered actions of content/settings/input.yaml: `Input::WasPressed(InputAction::Confirm)`.
namespace InputAction {

constexpr int Confirm = 0;
constexpr int Back = 1;
constexpr int Horizontal = 2;
constexpr int Vertical = 3;
constexpr int Pause = 4;
constexpr int RelicInfo = 5;
constexpr int OrbInfo = 6;
constexpr int UIHorizontal = 7;
constexpr int UIVertical = 8;
constexpr int UISubmit = 9;
constexpr int UICancel = 10;
constexpr int MouseClick = 11;
constexpr int PauseMenu = 12;
constexpr int MapButton = 13;
constexpr int DeckButton = 14;
constexpr int MouseMove = 15;
constexpr int TargetLeft = 16;
constexpr int TargetRight = 17;
// The ids skip from 17 to 19, so a constant's place in the list does not give its number.
constexpr int HorizontalSlow = 19;
constexpr int VerticalSlow = 20;
constexpr int MenuTabLeft = 21;
constexpr int MenuTabRight = 22;
constexpr int DedoruzurToggle = 23;
constexpr int Speedup = 24;

}  // namespace InputAction
