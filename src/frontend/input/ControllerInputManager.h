#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

namespace UI {

enum class InputType { None, Controller, Mouse, Keyboard, Touch };

/// Watches which kind of device the player is using, and holds the confirm-to-fire setting.
class ControllerInputManager : public Component {
public:
    static constexpr const char* CONFIRM_TO_FIRE_SETTING_STRING = "ConfirmToFireSetting";

    static inline Event<> OnInputTypeChanged;
    static inline InputType& primaryInputType = ClassWide(InputType::Controller);

    static void Describe(Fields<ControllerInputManager>& fields);

    /// Mouse or touch.
    static bool IsPointerBased();
    /// Whether a press on the board only aims, and firing takes the fire button or the Confirm action.
    static bool RequireConfirmationToFire();
    static bool RequireConfirmationToFireSetting() { return _requireConfirmationToFireSetting; }
    static void SetRequireConfirmationToFireSetting(bool required);

private:
    void OnCreated() override;
    void OnUpdate() override;

    bool HasTakenToTheKeyboard();
    static void ChangeTo(InputType type);

    static inline bool& _requireConfirmationToFireSetting = ClassWide(false);
    float _buttonHoldTimeForKeyboardChange = 0.5f;
    float _buttonHoldTimer = 0;
    int _consecutiveKeyPresses = 0;
};

}  // namespace UI
