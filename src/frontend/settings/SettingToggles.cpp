/*
 * Binds toggle widgets to the fields of SettingsManager. On activation a toggle shows its setting,
 * then listens to its widget and to OnSettingsChangedEvent, so that a save or revert made
 * elsewhere refreshes it. A flip writes only the pending value, which ApplySettings later puts
 * into effect; the screen mode goes through ResolutionModeEnumerator instead.
 */
#include "frontend/settings/SettingToggles.h"

#include "frontend/settings/ResolutionModeEnumerator.h"
#include "platform/ui/Toggle.h"

void SettingToggle::OnActivated() {
    Show();
    Listen(SettingsManager::OnSettingsChangedEvent, &SettingToggle::Show);
    Listen(Get<Toggle>()->onValueChanged, [this](bool on) { Write(*SettingsManager::Instance, on); });
}

// Setting it silently keeps a refresh from coming back through onValueChanged as a new Write.
void SettingToggle::Show() { Get<Toggle>()->SetOnSilently(IsChosen(*SettingsManager::Instance)); }

REGISTER_TYPE(VsyncToggle);

void SpeedupAmountToggle::Describe(Fields<SpeedupAmountToggle>& fields) {
    fields.Add("Value", &SpeedupAmountToggle::Value);
}
REGISTER_TYPE(SpeedupAmountToggle);

void SpeedupAmountToggle::Write(SettingValues& settings, bool on) {
    // Only the member that goes on writes. Another one going off must not overwrite the choice,
    // whichever of the two is notified first.
    if (on) settings.SpeedupLevel = Value;
}

void SpeedupModeToggle::Describe(Fields<SpeedupModeToggle>& fields) {
    fields.Add("Toggle", &SpeedupModeToggle::Toggle);
}
REGISTER_TYPE(SpeedupModeToggle);

void SpeedupModeToggle::Write(SettingValues& settings, bool on) {
    // Toggle is the choice this widget stands for, not its on state: the one holding false stores
    // false when it goes on.
    if (on) settings.SpeedupToggle = Toggle;
}

namespace NubbinUI {

REGISTER_TYPE(ClickToAimToggle);

void VignetteToggle::Describe(Fields<VignetteToggle>& fields) {
    fields.Add("VignetteLevel", &VignetteToggle::VignetteLevel);
}
REGISTER_TYPE(VignetteToggle);

void VignetteToggle::Write(SettingValues& settings, bool on) {
    if (on) settings.VignetteIntensity = VignetteLevel;
}

void ScreenModeToggle::Describe(Fields<ScreenModeToggle>& fields) {
    fields.Add("ScreenMode", &ScreenModeToggle::ScreenMode)
        .Add("ResolutionModeEnumerator", &ScreenModeToggle::ResolutionModeEnumerator);
}
REGISTER_TYPE(ScreenModeToggle);

void ScreenModeToggle::Write(SettingValues&, bool on) {
    if (on) ResolutionModeEnumerator->ChooseScreenMode(ScreenMode);
}

void ScreenModeEnumerator::Describe(Fields<ScreenModeEnumerator>& fields) {
    fields.Add("ResolutionModeEnumerator", &ScreenModeEnumerator::ResolutionModeEnumerator)
        .Method("SetScreenModeStatus", &ScreenModeEnumerator::SetScreenModeStatus);
}
REGISTER_TYPE(ScreenModeEnumerator);

void ScreenModeEnumerator::SetScreenModeStatus(ScreenMode mode) { ResolutionModeEnumerator->ChooseScreenMode(mode); }

}  // namespace NubbinUI
