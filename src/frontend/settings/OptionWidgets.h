#pragma once

#include "frontend/settings/StickSteps.h"
#include "platform/ui/Triggers.h"

class Button;
class Slider;

/// Applies or takes back the settings for a panel's three buttons.
class OptionsPanel : public Component {
public:
    static void Describe(Fields<OptionsPanel>& fields);

    Ref<Button> ApplyButton, CancelButton, AcceptButton;

    void Apply();
    void Revert();

private:
    void OnCreated() override;
};

namespace NubbinUI::SettingsMenu {

/// Gives a slider its range, and moves it with a stick or the arrow keys.
class SliderOption : public Component {
public:
    static void Describe(Fields<SliderOption>& fields);

    float maxValue = 1;
    float minValue = 0;
    Ref<Slider> slider;

private:
    void OnActivated() override;
    void OnUpdate() override;

    StickRepeat _stick{0.5f, true};
};

/// Writes a volume as a percentage.
class SetAudioPercentage : public Component {
public:
    static void Describe(Fields<SetAudioPercentage>& fields);

    int multiplier = 2;

    void SetPercentageText(float volume);

private:
    void OnLateUpdate() override;

    /// Optional. Followed even when it is set silently.
    Ref<Slider> _slider;
    std::optional<float> _shownVolume;
};

namespace Options {

/// Clicks a control when a named action goes down, if the control is usable.
class InputActionButtonTrigger : public ButtonKeyTrigger {};

}  // namespace Options
}  // namespace NubbinUI::SettingsMenu
