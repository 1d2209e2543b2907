/*
 * Ties sliders to settings. SettingsSlider works on fractions from 0 to 1 and leaves the setting
 * itself to Read and Write, while FPSSlider works in whole frames per second, up to the display's
 * rate. Stick steps use SetValue and so reach the same listener as a drag; values that come from
 * the settings are set silently and do not.
 */
#include "frontend/settings/SettingSliders.h"

#include "frontend/settings/DisplayManager.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace NubbinUI {
namespace {

constexpr float SETTING_STEP = 0.05f;
constexpr float FRAMERATE_STEP = 5;

int DisplayRate() { return SettingsManager::GetReportedRefreshRate(Screen::CurrentResolution()); }

}  // namespace

void SettingsSlider::Describe(Fields<SettingsSlider>& fields) {
    fields.Add("MaxValueText", &SettingsSlider::MaxValueText)
        .Add("CurrentValueText", &SettingsSlider::CurrentValueText);
}
REGISTER_TYPE(ScreenshakeSlider);
REGISTER_TYPE(VignetteSlider);

void SettingsSlider::OnActivated() {
    _slider = Get<Slider>();
    _slider->SetRange(0, 1);
    if (MaxValueText) MaxValueText->SetText("100%");
    UpdateValue(Read());
    Listen(_slider->onValueChanged, [this](float value) {
        Write(value);
        UpdateValue(value);
    });
}

void SettingsSlider::OnUpdate() {
    if (const float axis = _stick.Step(Object()); axis != 0) _slider->SetValue(_slider->Value() + axis * SETTING_STEP);
}

void SettingsSlider::UpdateValue(float value) {
    // Silent because the listener itself calls this method, and a plain SetValue would raise the
    // event again.
    _slider->SetValueSilently(value);
    // Reads the value back from the slider, so the text matches what the slider really holds; 0.35
    // reads 35%.
    CurrentValueText->SetText(fmt::format("{}%", Math::RoundToInt(_slider->Value() * 100)));
}

float ScreenshakeSlider::Read() const { return SettingsManager::Instance->ScreenshakeInstensity; }

void ScreenshakeSlider::Write(float value) { SettingsManager::Instance->ScreenshakeInstensity = value; }

float VignetteSlider::Read() const {
    // The setting is stored as a level, so it is turned into a fraction for the slider.
    return SettingsManager::VignetteLevelToIntensity(SettingsManager::Instance->VignetteIntensity);
}

void FPSSlider::Describe(Fields<FPSSlider>& fields) {
    fields.Add("MaxFPSText", &FPSSlider::MaxFPSText)
        .Add("CurrentFPSText", &FPSSlider::CurrentFPSText)
        .Add("VsyncToggle", &FPSSlider::VsyncToggle);
}
REGISTER_TYPE(FPSSlider);

void FPSSlider::OnActivated() {
    _slider = Get<Slider>();
    // The range comes first, so that the stored rate is placed on the present display's scale.
    UpdateMaxFramerate(DisplayRate());
    _slider->SetValueSilently(static_cast<float>(SettingsManager::Instance->TargetFramerate));
    // Also writes the clamped rate back: a stored 144 becomes 60 on a 60 Hz display as soon as the
    // slider appears.
    UpdateTargetFramerate();
    VsyncToggle->SetOnSilently(SettingsManager::Instance->Vsync);
    // The toggle was set silently, so the slider's lock has to be brought into line by hand.
    ToggleVsync();

    Listen(_slider->onValueChanged, &FPSSlider::UpdateTargetFramerate);
    Listen(VsyncToggle->onValueChanged, &FPSSlider::ToggleVsync);
    Listen(DisplayManager::OnDisplayChanged, &FPSSlider::UpdateSlider);
}

void FPSSlider::OnUpdate() {
    const float axis = _stick.Step(Object());
    // The stick sets the value from code, so the lock that ToggleVsync puts on the slider is
    // checked here.
    if (axis != 0 && _slider->interactable) _slider->SetValue(_slider->Value() + axis * FRAMERATE_STEP);
}

void FPSSlider::UpdateTargetFramerate() {
    // Fractions are cut off, so 59.9 counts as 59. The display's rate is asked anew on each call,
    // so a range left from an earlier display cannot let a higher rate through.
    const int rate =
        Math::Clamp(Math::TruncateToInt(_slider->Value()), SettingsManager::LOWEST_FRAMERATE, DisplayRate());
    SettingsManager::Instance->TargetFramerate = rate;
    CurrentFPSText->SetText(std::to_string(rate));
}

void FPSSlider::ToggleVsync() {
    SettingsManager::Instance->Vsync = VsyncToggle->IsOn();
    // Vsync only locks the slider; the target rate stays stored for when it is switched off.
    _slider->interactable = !VsyncToggle->IsOn();
}

void FPSSlider::UpdateMaxFramerate(int rate) {
    _slider->SetRange(SettingsManager::LOWEST_FRAMERATE, static_cast<float>(rate));
    if (MaxFPSText) MaxFPSText->SetText(std::to_string(rate));
}

void FPSSlider::UpdateSlider() {
    // If the display drops from 144 to 60, a target of 120 becomes 60 in the settings before the
    // slider's upper end moves down.
    UpdateTargetFramerate();
    UpdateMaxFramerate(DisplayRate());
}

}  // namespace NubbinUI
