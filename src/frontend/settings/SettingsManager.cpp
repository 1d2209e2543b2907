/*
 * Loads the player's settings, puts them into effect and stores them, through one instance that
 * outlives scene changes. Menus write the inherited SettingValues fields directly; ApplySettings
 * then passes them to the screen, input and language, saves them and takes a snapshot.
 * RevertSettings copies that snapshot back and applies it again. The volumes lie outside
 * SettingValues and are heard as soon as they are set, so snapshot and revert handle them
 * separately.
 */
#include "frontend/settings/SettingsManager.h"

#include "frontend/audio/BGMController.h"
#include "frontend/input/ControllerInputManager.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"

namespace {

constexpr const char* KEY_RES_X = "ResolutionX";
constexpr const char* KEY_RES_Y = "ResolutionY";
constexpr const char* KEY_SCREEN_MODE = "ScreenMode";
constexpr const char* KEY_VSYNC = "VSync";
// The stored name differs from the setting's, and changing it would lose the saved choice.
constexpr const char* KEY_CLICK_TO_AIM = "PauseOnFocusLost";
constexpr const char* KEY_SFX_VOL = "SFXVol";
constexpr const char* KEY_BGM_VOL = "BGMVol";
constexpr const char* KEY_SCREENSHAKE_INTENSITY = "ScreenshakeIntensity";
constexpr const char* KEY_VIGNETTE_INTENSITY = "VignetteIntensity";
constexpr const char* KEY_SPEEDUP_LEVEL = "SpeedupLevel";
constexpr const char* KEY_SPEEDUP_TOGGLE = "SpeedupToggle";
constexpr const char* KEY_BATTERY_SAVE_MODE = "BatterySaveMode";
constexpr const char* KEY_TARGET_FRAMERATE = "TargetFramerate";

constexpr float SLOWEST_SPEEDUP = 1.5f;
constexpr float LOW_VIGNETTE = 0.75f;

// Stored values beyond these can only come from a damaged file.
constexpr float FASTEST_SPEEDUP = 10;
constexpr float STRONGEST_SHAKE = 10;
constexpr int HIGHEST_VSYNC_COUNT = 4;
constexpr Resolution SMALLEST_WINDOW{320, 180, 0};

// A value out of range gives the fallback, not the nearest limit. NaN fails both comparisons and
// so gives the fallback too.
float StoredReal(const char* key, float fallback, float highest) {
    const float value = Preferences::GetFloat(key, fallback);
    return value >= 0 && value <= highest ? value : fallback;
}

int StoredInt(const char* key, int fallback, int lowest, int highest) {
    const int value = Preferences::GetInt(key, fallback);
    return value >= lowest && value <= highest ? value : fallback;
}

bool FitsAsWindow(Resolution size) {
    // One mode has to hold both sides: with modes of 1920x1080 and 1080x1920, a 1500x1500 window
    // fits neither.
    const auto holdsIt = [size](Resolution mode) { return size.width <= mode.width && size.height <= mode.height; };
    return size.width >= SMALLEST_WINDOW.width && size.height >= SMALLEST_WINDOW.height &&
           std::ranges::any_of(Screen::Resolutions(), holdsIt);
}

}  // namespace

REGISTER_TYPE(SettingsManager);

float SettingsManager::VignetteLevelToIntensity(IntensityLevel level) {
    if (level == IntensityLevel::OFF) return 0;
    return level == IntensityLevel::HIGH ? 1 : LOW_VIGNETTE;
}

int SettingsManager::GetReportedRefreshRate(::Resolution resolution) {
    // Adds the remainder of 2: 59 becomes 60 and 143 becomes 144, while 60 stays.
    return resolution.refreshRate + resolution.refreshRate % 2;
}

int SettingsManager::GetMaxRefreshRateForResolution(::Resolution resolution, bool reported) {
    int highest = -1;
    for (const ::Resolution& mode : Screen::Resolutions()) {
        if (mode.width != resolution.width || mode.height != resolution.height) continue;
        highest = std::max(highest, reported ? GetReportedRefreshRate(mode) : mode.refreshRate);
    }
    return highest;
}

void SettingsManager::OnCreated() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();

    // The display comes first because the next two calls read the refresh rate of the current
    // mode. ApplyFrameRate also needs the loaded Vsync, BatterySaveMode and TargetFramerate.
    RestoreDisplay();
    LoadPreferences();
    ApplyFrameRate();
    Language = Strings::CurrentLanguage();
}

void SettingsManager::OnFirstRun() {
    SetBgmVol(StoredReal(KEY_BGM_VOL, 1, 1));
    SetSfxVol(StoredReal(KEY_SFX_VOL, 1, 1));
    InitializePreviousSettings();
    SaveSettings();
}

void SettingsManager::LoadPreferences() {
    const SettingValues defaults;
    const int vsyncCount = StoredInt(KEY_VSYNC, 1, 0, HIGHEST_VSYNC_COUNT);
    Screen::SetVsyncCount(vsyncCount);
    Vsync = vsyncCount == 1;

    const int displayRate = GetReportedRefreshRate(Screen::CurrentResolution());
    // The rounded display rate is both fallback and upper limit: on a 59 Hz display a stored 144
    // gives 60, and so does a stored 20.
    TargetFramerate = StoredInt(KEY_TARGET_FRAMERATE, displayRate, LOWEST_FRAMERATE, displayRate);
    BatterySaveMode = Preferences::GetInt(KEY_BATTERY_SAVE_MODE) == 1;
    ClickToAim = Preferences::GetInt(KEY_CLICK_TO_AIM) == 1;
    ScreenshakeInstensity = StoredReal(KEY_SCREENSHAKE_INTENSITY, defaults.ScreenshakeInstensity, STRONGEST_SHAKE);
    SpeedupLevel = std::max(StoredReal(KEY_SPEEDUP_LEVEL, defaults.SpeedupLevel, FASTEST_SPEEDUP), SLOWEST_SPEEDUP);
    SpeedupToggle = Preferences::GetInt(KEY_SPEEDUP_TOGGLE, 1) == 1;

    constexpr int HIGH = static_cast<int>(IntensityLevel::HIGH);
    // Clamped to the nearest level rather than replaced: a stored 7 becomes HIGH and -1 becomes
    // OFF. HIGH has to stay the last level for this to hold.
    VignetteIntensity =
        static_cast<IntensityLevel>(Math::Clamp(Preferences::GetInt(KEY_VIGNETTE_INTENSITY, HIGH), 0, HIGH));
}

void SettingsManager::RestoreDisplay() {
    const int liveMode = static_cast<int>(Screen::GetScreenMode());
    ScreenMode =
        static_cast<::ScreenMode>(StoredInt(KEY_SCREEN_MODE, liveMode, 0, static_cast<int>(::ScreenMode::WINDOWED)));
    Resolution = {Preferences::GetInt(KEY_RES_X), Preferences::GetInt(KEY_RES_Y), 0};
    SetResolutionIfNeeded();
}

void SettingsManager::SetResolutionIfNeeded() {
    if (Resolution != ::Resolution{}) {
        const bool isListed = GetMaxRefreshRateForResolution(Resolution, false) >= 0;
        // With 1920x1080 as the largest mode, an unlisted 1000x700 in exclusive full screen
        // becomes a window of that size, while 2560x1440 is dropped below and only the mode is
        // applied.
        if (!isListed && ScreenMode == ::ScreenMode::EXCLUSIVE_FULL_SCREEN) ScreenMode = ::ScreenMode::WINDOWED;
        if (!FitsAsWindow(Resolution)) Resolution = {};
    }

    // Compares with the size last asked for rather than the live one, so applying another setting
    // does not undo a window the player has dragged. SetResolution carries the mode along; a
    // change of mode alone takes the other branch.
    if (Resolution != ::Resolution{} && Resolution != _appliedResolution) {
        Screen::SetResolution(Resolution.width, Resolution.height, ScreenMode);
        _appliedResolution = Resolution;
    } else if (ScreenMode != Screen::GetScreenMode()) {
        Screen::SetScreenMode(ScreenMode);
    }
}

void SettingsManager::ApplyFrameRate() {
    const int displayRate = Screen::CurrentResolution().refreshRate;
    // Battery saving halves the ceiling, not the choice: at 60 Hz a target of 60 drops to 30, but
    // a target of 30 stays. With Vsync on, the target is ignored.
    const int highest = BatterySaveMode ? displayRate / 2 : displayRate;
    Screen::SetTargetFrameRate(Vsync ? highest : std::min(TargetFramerate, highest));
}

void SettingsManager::SetSfxVol(float volume) {
    _sfxVol = volume;
    if (BGMController::instance) BGMController::instance->SetSfxVol(volume);
}

void SettingsManager::SetBgmVol(float volume) {
    _bgmVol = volume;
    if (BGMController::instance) BGMController::instance->SetBgmVol(volume);
}

void SettingsManager::ApplySettings() {
    // Goes first because it may correct Resolution and ScreenMode, and SaveSettings has to store
    // the corrected values.
    SetResolutionIfNeeded();
    Screen::SetVsyncCount(Vsync ? 1 : 0);
    ApplyFrameRate();
    UI::ControllerInputManager::SetRequireConfirmationToFireSetting(ClickToAim);
    Strings::SetLanguage(Language);
    SaveSettings();
    InitializePreviousSettings();
}

void SettingsManager::RevertSettings() {
    // Copies only the SettingValues part, so _appliedResolution survives and tells
    // SetResolutionIfNeeded whether the size has to change back.
    static_cast<SettingValues&>(*this) = _lastUsed;
    SetBgmVol(_lastBGMVol);
    SetSfxVol(_lastSFXVol);
    ApplySettings();
    OnSettingsChangedEvent();
}

void SettingsManager::SaveSettings() {
    Preferences::SetInt(KEY_RES_X, Resolution.width);
    Preferences::SetInt(KEY_RES_Y, Resolution.height);
    Preferences::SetInt(KEY_SCREEN_MODE, static_cast<int>(ScreenMode));
    Preferences::SetInt(KEY_VSYNC, Vsync);
    Preferences::SetInt(KEY_CLICK_TO_AIM, ClickToAim);
    Preferences::SetFloat(KEY_SFX_VOL, _sfxVol);
    Preferences::SetFloat(KEY_BGM_VOL, _bgmVol);
    Preferences::SetFloat(KEY_SCREENSHAKE_INTENSITY, ScreenshakeInstensity);
    Preferences::SetInt(KEY_VIGNETTE_INTENSITY, static_cast<int>(VignetteIntensity));
    Preferences::SetFloat(KEY_SPEEDUP_LEVEL, SpeedupLevel);
    Preferences::SetInt(KEY_SPEEDUP_TOGGLE, SpeedupToggle);
    Preferences::SetInt(KEY_BATTERY_SAVE_MODE, BatterySaveMode);
    Preferences::SetInt(KEY_TARGET_FRAMERATE, TargetFramerate);
    OnSettingsChangedEvent();
    Preferences::Flush();
}

// Leaves the snapshot alone, so a revert still brings back the earlier volumes.
void SettingsManager::SaveSoundSettings() {
    Preferences::SetFloat(KEY_SFX_VOL, _sfxVol);
    Preferences::SetFloat(KEY_BGM_VOL, _bgmVol);
    Preferences::Flush();
}

void SettingsManager::SaveClickToAim(bool on) {
    // Writing the snapshot as well is what keeps RevertSettings from restoring the old choice.
    // Other pending changes are not stored here.
    ClickToAim = _lastUsed.ClickToAim = on;
    Preferences::SetInt(KEY_CLICK_TO_AIM, on);
    Preferences::Flush();
}

void SettingsManager::InitializePreviousSettings() {
    _lastUsed = *this;
    // A choice of display that was never applied is nothing to go back to.
    _lastUsed.Resolution = _appliedResolution;
    _lastUsed.ScreenMode = Screen::GetScreenMode();
    _lastBGMVol = _bgmVol;
    _lastSFXVol = _sfxVol;
}
