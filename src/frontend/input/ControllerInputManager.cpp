/*
 * Decides which input type rules the interface and tells listeners when it changes. OnCreated sets
 * a starting type from the host without raising the event, and OnUpdate then compares the device
 * used last with the current type. Its changes go through ChangeTo, which stores the type before
 * it raises the event, so listeners already read the new value.
 */
#include "frontend/input/ControllerInputManager.h"

#include "platform/core/Host.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"

namespace UI {
namespace {

/// One stray key, such as a shortcut, does not take the interface away from the mouse.
constexpr int KEY_PRESSES_FOR_KEYBOARD = 2;

InputType StartingType() {
    if (Host::IsConsole()) return InputType::Controller;
    return Host::IsMobile() ? InputType::Touch : InputType::Mouse;
}

}  // namespace

void ControllerInputManager::Describe(Fields<ControllerInputManager>& fields) {
    fields.Add("_buttonHoldTimeForKeyboardChange", &ControllerInputManager::_buttonHoldTimeForKeyboardChange);
}
REGISTER_TYPE(ControllerInputManager);

bool ControllerInputManager::IsPointerBased() {
    return primaryInputType == InputType::Mouse || primaryInputType == InputType::Touch;
}

bool ControllerInputManager::RequireConfirmationToFire() {
    // Touch and keyboard need the confirmation whatever the setting says; for the mouse and the
    // controller the setting decides.
    return _requireConfirmationToFireSetting || primaryInputType == InputType::Touch ||
           primaryInputType == InputType::Keyboard;
}

void ControllerInputManager::SetRequireConfirmationToFireSetting(bool required) {
    _requireConfirmationToFireSetting = required;
    Preferences::SetInt(CONFIRM_TO_FIRE_SETTING_STRING, required);
}

void ControllerInputManager::OnCreated() {
    // The setting is stored as 1 or 0, and a value other than 1 reads as off.
    _requireConfirmationToFireSetting = Preferences::GetInt(CONFIRM_TO_FIRE_SETTING_STRING) == 1;
    primaryInputType = StartingType();
}

void ControllerInputManager::OnUpdate() {
    if (Input::TouchCount() > 0 && primaryInputType != InputType::Touch) return ChangeTo(InputType::Touch);

    const InputDevice device = Input::LastDevice();
    if (device == InputDevice::Pad && primaryInputType != InputType::Controller) {
        ChangeTo(InputType::Controller);
    } else if (device == InputDevice::Keyboard && primaryInputType != InputType::Keyboard) {
        if (HasTakenToTheKeyboard()) ChangeTo(InputType::Keyboard);
    } else if (device == InputDevice::Pointer && !IsPointerBased()) {
        // Touch already counts as pointer based, so pointer activity does not turn it into Mouse.
        ChangeTo(InputType::Mouse);
    }

    // Another device breaks the streak: a key press, a frame that belongs to the pointer and
    // another key press count as one press, not two.
    if (device != InputDevice::Keyboard) {
        _buttonHoldTimer = 0;
        _consecutiveKeyPresses = 0;
    }
}

// With the defaults, one key held for half a second or a second key press is enough. The method
// adds to its counters on each call, so it must run at most once a frame.
bool ControllerInputManager::HasTakenToTheKeyboard() {
    if (Input::WasAnyKeyPressed()) ++_consecutiveKeyPresses;
    if (Input::IsAnyKeyHeld()) _buttonHoldTimer += Time::Delta();
    return _buttonHoldTimer >= _buttonHoldTimeForKeyboardChange || _consecutiveKeyPresses >= KEY_PRESSES_FOR_KEYBOARD;
}

void ControllerInputManager::ChangeTo(InputType type) {
    primaryInputType = type;
    OnInputTypeChanged();
}

}  // namespace UI
