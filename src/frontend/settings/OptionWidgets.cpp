/*
 * Holds small controls for the settings: a panel whose buttons apply or revert them, a slider
 * moved by the stick, and a label that writes a volume as a percentage. The panel calls
 * SettingsManager directly, while the slider only changes its own value and the label only reads
 * one.
 */
#include "frontend/settings/OptionWidgets.h"

#include "frontend/settings/SettingsManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

void OptionsPanel::Describe(Fields<OptionsPanel>& fields) {
    fields.Add("ApplyButton", &OptionsPanel::ApplyButton)
        .Add("CancelButton", &OptionsPanel::CancelButton)
        .Add("AcceptButton", &OptionsPanel::AcceptButton);
}
REGISTER_TYPE(OptionsPanel);

/// Bound for good: the calls that content binds run first, and may have closed the panel by then.
void OptionsPanel::OnCreated() {
    ApplyButton->onClick.Add(this, &OptionsPanel::Apply);
    AcceptButton->onClick.Add(this, &OptionsPanel::Apply);
    CancelButton->onClick.Add(this, &OptionsPanel::Revert);
}

void OptionsPanel::Apply() { SettingsManager::Instance->ApplySettings(); }

void OptionsPanel::Revert() { SettingsManager::Instance->RevertSettings(); }

namespace NubbinUI::SettingsMenu {
namespace {

constexpr float SLIDER_STEP = 0.05f;
/// The lowest value of a volume slider, which reads 0%.
constexpr float QUIETEST = 0.001f;

}  // namespace

void SliderOption::Describe(Fields<SliderOption>& fields) {
    fields.Add("maxValue", &SliderOption::maxValue)
        .Add("minValue", &SliderOption::minValue)
        .Add("slider", &SliderOption::slider);
}
REGISTER_TYPE(SliderOption);

void SliderOption::OnActivated() {
    // A slider set in content wins; otherwise the one on this object is used.
    if (!slider) slider = Get<Slider>();
    slider->SetRange(minValue, maxValue);
}

void SliderOption::OnUpdate() {
    // The step is absolute: an axis of 1 moves the value by 0.05, whatever range was set.
    if (const float axis = _stick.Step(Object()); axis != 0) slider->SetValue(slider->Value() + axis * SLIDER_STEP);
}

void SetAudioPercentage::Describe(Fields<SetAudioPercentage>& fields) {
    fields.Add("multiplier", &SetAudioPercentage::multiplier)
        .Add("_slider", &SetAudioPercentage::_slider)
        .Method("SetPercentageText", &SetAudioPercentage::SetPercentageText);
}
REGISTER_TYPE(SetAudioPercentage);

void SetAudioPercentage::OnLateUpdate() {
    // The shown volume starts out empty, which differs from a real value, so the first pass writes
    // the text.
    if (_slider && _shownVolume != _slider->Value()) SetPercentageText(_slider->Value());
}

void SetAudioPercentage::SetPercentageText(float volume) {
    _shownVolume = volume;
    // Maps 0.001 to 0 and 1 to 100. A volume of 0.5 gives 49.95, rounded to 50, which the default
    // multiplier shows as 100%. Rounding comes before multiplying, so that multiplier of 2 yields
    // even numbers only.
    const int percentage = Math::RoundToInt((volume - QUIETEST) / (1 - QUIETEST) * 100);
    Get<Text>()->SetText(fmt::format("{}%", multiplier * percentage));
}

REGISTER_TYPE(Options::InputActionButtonTrigger);

}  // namespace NubbinUI::SettingsMenu
