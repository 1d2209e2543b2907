/*
 * Fills the menu's controls from SettingsManager and writes each carousel choice straight back
 * into it, so the manager holds the unapplied state and this class keeps no copy. Accepting
 * applies and closes, cancelling reverts and closes, and ApplyOptions leaves the menu open. The
 * volumes can also arrive through the two Update methods, and are read from the sliders once more
 * on applying.
 */
#include "frontend/settings/OptionsMenu.h"

#include "common/InputAction.h"
#include "frontend/input/Selection.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/pause/PauseMenu.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"

namespace NubbinUI::SettingsMenu {
namespace {

/// The entries of the screen-mode carousel.
constexpr std::array SCREEN_MODES{ScreenMode::EXCLUSIVE_FULL_SCREEN, ScreenMode::FULL_SCREEN_WINDOW,
                                  ScreenMode::WINDOWED};

SettingsManager& Settings() { return *SettingsManager::Instance; }

}  // namespace

void OptionsMenu::Describe(Fields<OptionsMenu>& fields) {
    using Self = OptionsMenu;
    fields.Add("unpauseOnExit", &Self::unpauseOnExit)
        .Add("firstSelectable", &Self::firstSelectable)
        .Add("ControlModeOption", &Self::ControlModeOption)
        .Add("SpeedupControlsOption", &Self::SpeedupControlsOption)
        .Add("VsyncOption", &Self::VsyncOption)
        .Add("SpeedupAmountOption", &Self::SpeedupAmountOption)
        .Add("ScreenModeOption", &Self::ScreenModeOption)
        .Add("VignetteIntensity", &Self::VignetteIntensity)
        .Add("ResolutionOptions", &Self::ResolutionOptions)
        .Add("BgmSlider", &Self::BgmSlider)
        .Add("SfxSlider", &Self::SfxSlider)
        .Add("BatterySavingMode", &Self::BatterySavingMode)
        .Add("HoverManager", &Self::HoverManager)
        .Add("_pauseMenu", &Self::_pauseMenu)
        .Add("_morePanel", &Self::_morePanel)
        .Method("AcceptOptions", &Self::AcceptOptions)
        .Method("CancelOptions", &Self::CancelOptions)
        .Method("ApplyOptions", &Self::ApplyOptions)
        .Method("UpdateBGMVol", &Self::UpdateBGMVol)
        .Method("UpdateSfxVol", &Self::UpdateSfxVol);
}
REGISTER_TYPE(OptionsMenu);

// Gives the entry of SCREEN_MODES that stands for a mode. A maximized window shares entry 1 with
// the full-screen window: showing it leaves the setting alone, but scrolling to entry 1 stores
// FULL_SCREEN_WINDOW. Exclusive full screen, like a mode not named here, gives 0.
int OptionsMenu::ScreenModeToDisplayIndex(ScreenMode mode) {
    if (mode == ScreenMode::WINDOWED) return 2;
    return mode == ScreenMode::FULL_SCREEN_WINDOW || mode == ScreenMode::MAXIMIZED_WINDOW ? 1 : 0;
}

void OptionsMenu::OnActivated() {
    if (!_pauseMenu) _pauseMenu = Scenes::Find<PauseMenu>();
    ShowSettings();
    // The panel of further settings applies and reverts while this menu waits beneath it.
    Listen(SettingsManager::OnSettingsChangedEvent, &OptionsMenu::ShowSettings);
    ListenToCarousels();
    HideDisplayOptions();
    // Paired with SetHover(true) in Close. Switching the menu off in some other way would leave
    // the hover off on the screen beneath.
    if (HoverManager) HoverManager->SetHover(false);
    Selection::Set(firstSelectable);
}

void OptionsMenu::ShowSettings() {
    const SettingsManager& settings = Settings();
    ControlModeOption->ShowOption(settings.ClickToAim);
    SpeedupControlsOption->ShowOption(settings.SpeedupToggle);
    VsyncOption->ShowOption(settings.Vsync);
    // A level that is not among the carousel's values shows the first entry, but the setting keeps
    // its own value until the player scrolls.
    SpeedupAmountOption->ShowOption(settings.SpeedupLevel);
    ScreenModeOption->ShowOption(ScreenModeToDisplayIndex(settings.ScreenMode));
    // The level's numeric value doubles as the entry's number, so the texts must stand in the
    // order of IntensityLevel. ApplyVignetteIntensity casts the number back without a range check,
    // so there must not be more texts than levels.
    VignetteIntensity->ShowOption(static_cast<int>(settings.VignetteIntensity));
    BatterySavingMode->ShowOption(settings.BatterySaveMode);
    // This is not the silent setter, so a call bound to the slider, such as UpdateBGMVol, can run
    // during a refresh.
    BgmSlider->SetValue(settings.BgmVol());
    SfxSlider->SetValue(settings.SfxVol());
}

void OptionsMenu::ListenToCarousels() {
    // The carousels raise these events when scrolled, not when ShowSettings fills them, so a
    // refresh does not write their entries back.
    Listen(VsyncOption->changeSettingAction, &OptionsMenu::ApplyVsync);
    Listen(SpeedupControlsOption->changeSettingAction, &OptionsMenu::ApplySpeedupControls);
    Listen(ControlModeOption->changeSettingAction, &OptionsMenu::ApplyControlMode);
    Listen(SpeedupAmountOption->changeSettingAction, &OptionsMenu::ApplySpeedupAmount);
    Listen(ScreenModeOption->changeSettingAction, &OptionsMenu::ApplyScreenModeOptions);
    Listen(VignetteIntensity->changeSettingAction, &OptionsMenu::ApplyVignetteIntensity);
    Listen(BatterySavingMode->changeSettingAction, &OptionsMenu::ApplyBatterySaveMode);
}

void OptionsMenu::ApplyVsync(bool on) { Settings().Vsync = on; }

void OptionsMenu::ApplySpeedupControls(bool toggles) { Settings().SpeedupToggle = toggles; }

void OptionsMenu::ApplyControlMode(bool clickToAim) { Settings().ClickToAim = clickToAim; }

void OptionsMenu::ApplySpeedupAmount(float level) { Settings().SpeedupLevel = level; }

// The carousel may have at most three texts, since at() throws for a fourth.
void OptionsMenu::ApplyScreenModeOptions(int entry) { Settings().ScreenMode = SCREEN_MODES.at(entry); }

void OptionsMenu::ApplyVignetteIntensity(int entry) {
    Settings().VignetteIntensity = static_cast<SettingsManager::IntensityLevel>(entry);
}

void OptionsMenu::ApplyBatterySaveMode(bool on) { Settings().BatterySaveMode = on; }

/// These settings have a panel of their own.
void OptionsMenu::HideDisplayOptions() {
    // This only takes the controls from view. ShowSettings and ListenToCarousels still use the
    // four hidden carousels, so their references must be set all the same.
    ResolutionOptions->SetActive(false);
    VsyncOption->Object().SetActive(false);
    ControlModeOption->Object().SetActive(false);
    ScreenModeOption->Object().SetActive(false);
    SpeedupControlsOption->Object().SetActive(false);
    BatterySavingMode->Object().SetActive(true);
}

void OptionsMenu::OnUpdate() {
    // Where closing resumes the game, the Pause action is ignored here. Otherwise it counts as
    // Cancel, and unapplied changes are taken back.
    if (!unpauseOnExit && Input::WasPressed(InputAction::Pause)) CancelOptions();
}

void OptionsMenu::AcceptOptions() {
    ApplyOptions();
    Close();
}

void OptionsMenu::CancelOptions() {
    // The carousels have already written their choices to the settings, so closing without this
    // would leave them there unapplied.
    Settings().RevertSettings();
    Close();
}

void OptionsMenu::ApplyOptions() {
    // The volumes must be stored before ApplySettings. Reading the sliders here makes them count
    // even if no Update method was bound to them.
    Settings().SetBgmVol(BgmSlider->Value());
    Settings().SetSfxVol(SfxSlider->Value());
    Settings().ApplySettings();
}

void OptionsMenu::UpdateBGMVol(float volume) {
    // A bound slider may report a value while there is no manager yet; such a call is dropped.
    if (SettingsManager::Instance) Settings().SetBgmVol(volume);
}

void OptionsMenu::UpdateSfxVol(float volume) {
    if (SettingsManager::Instance) Settings().SetSfxVol(volume);
}

void OptionsMenu::Close() {
    _morePanel->SetActive(false);
    if (unpauseOnExit) {
        // In this case the menu does not switch itself off here but hands over to the pause menu.
        _pauseMenu->Resume();
    } else {
        Object().SetActive(false);
    }
    if (HoverManager) HoverManager->SetHover(true);
}

}  // namespace NubbinUI::SettingsMenu
