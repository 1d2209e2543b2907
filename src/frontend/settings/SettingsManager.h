#pragma once

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"

/// The settings that menus and widgets write freely. They take effect with `SettingsManager::ApplySettings`.
struct SettingValues {
    enum class IntensityLevel { OFF, LOW, HIGH };

    /// All zero until the player chooses one.
    ::Resolution Resolution;
    ::ScreenMode ScreenMode = ::ScreenMode::WINDOWED;
    /// Counts while vertical sync is off.
    int TargetFramerate = 0;
    /// Halves the frame rate.
    bool BatterySaveMode = false;
    bool Vsync = true;
    bool ClickToAim = false;
    std::string Language;
    /// Multiplies every screen shake.
    float ScreenshakeInstensity = 0.8f;
    IntensityLevel VignetteIntensity = IntensityLevel::HIGH;
    /// The time scale while sped up.
    float SpeedupLevel = 1.5f;
    /// Whether the Speedup action toggles, or has to be held.
    bool SpeedupToggle = true;
};

/// The player's settings, kept for the whole process: it stores them, applies them, and takes changes back.
class SettingsManager : public Component, public SettingValues {
public:
    static constexpr int LOWEST_FRAMERATE = 30;

    static inline Ref<SettingsManager> Instance;
    /// After every save, and again at the end of a revert.
    static inline Event<> OnSettingsChangedEvent;

    /// The strength of the low-health vignette.
    static float VignetteLevelToIntensity(IntensityLevel level);
    /// Rounded up to an even number.
    static int GetReportedRefreshRate(::Resolution resolution);
    /// -1 when the display has no mode of that size.
    static int GetMaxRefreshRateForResolution(::Resolution resolution, bool reported);

    /// The volumes are linear, and heard at once.
    float SfxVol() const { return _sfxVol; }
    void SetSfxVol(float volume);
    float BgmVol() const { return _bgmVol; }
    void SetBgmVol(float volume);

    void ApplySettings();
    /// Goes back to the last snapshot.
    void RevertSettings();
    void SaveSettings();
    void SaveSoundSettings();
    /// Stores this one choice for good: no revert takes it back.
    void SaveClickToAim(bool on);
    /// Takes the snapshot.
    void InitializePreviousSettings();

private:
    void OnCreated() override;
    void OnFirstRun() override;

    void LoadPreferences();
    void RestoreDisplay();
    /// A full-screen size that the display lacks falls back to a window.
    void SetResolutionIfNeeded();
    void ApplyFrameRate();

    float _sfxVol = 1;
    float _bgmVol = 1;
    SettingValues _lastUsed;
    float _lastSFXVol = 1;
    float _lastBGMVol = 1;
    /// The size last asked of the screen; the player may have dragged the window to another since.
    ::Resolution _appliedResolution;
};
