#pragma once

#include "frontend/settings/SettingsManager.h"

namespace NubbinUI {
class ResolutionModeEnumerator;
}

/// A toggle that shows one of the settings when it appears, and writes it when flipped.
class SettingToggle : public Component {
protected:
    virtual bool IsChosen(const SettingValues& settings) const = 0;
    virtual void Write(SettingValues& settings, bool on) = 0;

private:
    void OnActivated() override;

    void Show();
};

/// Switches vertical sync.
class VsyncToggle : public SettingToggle {
    bool IsChosen(const SettingValues& settings) const override { return settings.Vsync; }
    void Write(SettingValues& settings, bool on) override { settings.Vsync = on; }
};

/// One of a group that chooses how fast the speed-up is.
class SpeedupAmountToggle : public SettingToggle {
public:
    static void Describe(Fields<SpeedupAmountToggle>& fields);

    float Value = 1;

private:
    bool IsChosen(const SettingValues& settings) const override { return settings.SpeedupLevel == Value; }
    void Write(SettingValues& settings, bool on) override;
};

/// One of a pair that chooses whether the speed-up key toggles or is held.
class SpeedupModeToggle : public SettingToggle {
public:
    static void Describe(Fields<SpeedupModeToggle>& fields);

    bool Toggle = true;

private:
    bool IsChosen(const SettingValues& settings) const override { return settings.SpeedupToggle == Toggle; }
    void Write(SettingValues& settings, bool on) override;
};

namespace NubbinUI {

/// Switches confirming each shot.
class ClickToAimToggle : public SettingToggle {
    bool IsChosen(const SettingValues& settings) const override { return settings.ClickToAim; }
    void Write(SettingValues& settings, bool on) override { settings.ClickToAim = on; }
};

/// One of a group that chooses the strength of the low-health vignette.
class VignetteToggle : public SettingToggle {
public:
    static void Describe(Fields<VignetteToggle>& fields);

    SettingValues::IntensityLevel VignetteLevel = SettingValues::IntensityLevel::OFF;

private:
    bool IsChosen(const SettingValues& settings) const override { return settings.VignetteIntensity == VignetteLevel; }
    void Write(SettingValues& settings, bool on) override;
};

/// One of a group that chooses between full screen and a window.
class ScreenModeToggle : public SettingToggle {
public:
    static void Describe(Fields<ScreenModeToggle>& fields);

    ::ScreenMode ScreenMode = ::ScreenMode::WINDOWED;
    Ref<NubbinUI::ResolutionModeEnumerator> ResolutionModeEnumerator;

private:
    bool IsChosen(const SettingValues& settings) const override { return settings.ScreenMode == ScreenMode; }
    void Write(SettingValues& settings, bool on) override;
};

/// Lets plain buttons choose the screen mode.
class ScreenModeEnumerator : public Component {
public:
    static void Describe(Fields<ScreenModeEnumerator>& fields);

    Ref<NubbinUI::ResolutionModeEnumerator> ResolutionModeEnumerator;

    void SetScreenModeStatus(ScreenMode mode);
    bool GetScreenModeStatus(ScreenMode mode) const { return SettingsManager::Instance->ScreenMode == mode; }
};

}  // namespace NubbinUI
