/*
 * Drives the shared pause state and the panel that follows it. The Pause action, lost focus and
 * the menu's buttons end in `SetPaused`, which stores the flag, announces it and then refreshes
 * settings and panel. `Paused` is class-wide, while the panel belongs to one menu, so `ShowPanel`
 * compares the two before it changes anything. Restarting, abandoning and quitting to the menu
 * resume before they load a scene.
 */
#include "hud/pause/PauseMenu.h"

#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "frontend/settings/SettingsManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "run/saving/SaveManager.h"
#include "run/startup/BossStreak.h"

void PauseMenu::Describe(Fields<PauseMenu>& fields) {
    using Self = PauseMenu;
    fields.Add("mainMenuScene", &Self::mainMenuScene)
        .Add("_isSubMenu", &Self::_isSubMenu)
        .Add("_pausePanel", &Self::_pausePanel)
        .Add("_subPanels", &Self::_subPanels)
        .Add("_bgmSlider", &Self::_bgmSlider)
        .Add("_sfxSlider", &Self::_sfxSlider)
        .Add("_clickToAimToggle", &Self::_clickToAimToggle)
        .Method("Pause", &Self::Pause)
        .Method("Resume", &Self::Resume)
        .Method("ToggleFocusPause", &Self::ToggleFocusPause)
        .Method("ToggleClickToFire", &Self::ToggleClickToFire)
        .Method("UpdateBGMVol", &Self::UpdateBGMVol)
        .Method("UpdateSFXVol", &Self::UpdateSFXVol)
        .Method("Restart", &Self::Restart)
        .Method("AbandonRun", &Self::AbandonRun)
        .Method("QuitToMenu", &Self::QuitToMenu)
        .Method("QuitToDesktop", &Self::QuitToDesktop);
}
REGISTER_TYPE(PauseMenu);
REGISTER_TYPE(PauseDisabler);

void PauseMenu::OnCreated() { PauseBlock = false; }

void PauseMenu::OnActivated() {
    Listen(Application::OnQuitting, [] { BossStreak::EndRun(); });
    Listen(Application::OnFocusChanged, [this](bool focused) {
        // The test of `Paused` keeps a game that is already paused from announcing a second pause.
        if (!focused && pauseOnFocusLost && !Paused) Pause();
    });
}

void PauseMenu::OnLateUpdate() {
    // Starts the routine only while the two flags differ. In the frame that pauses,
    // `WasPausedAtStartOfFrame` thus stays false to the end, and in the frame that resumes it
    // stays true.
    if (WasPausedAtStartOfFrame != Paused) Run(NotePauseAtEndOfFrame());
}

/// After every late update, or the key that resumes would also fire the orb.
Routine PauseMenu::NotePauseAtEndOfFrame() {
    co_await EndOfFrame();
    WasPausedAtStartOfFrame = Paused;
}

void PauseMenu::OnUpdate() {
    if (!_isSubMenu && Input::WasPressed(InputAction::Pause)) SetPaused(!Paused);
}

void PauseMenu::SetPaused(bool paused) {
    // A refused pause returns before the event, so listeners hear nothing. Resuming passes even
    // under a block, or a game paused before the block began would be stuck.
    if (paused && PauseBlock) return;
    // Must be stored before the event fires: listeners such as `GameBlockingWindowHide` read
    // `Paused` itself.
    Paused = paused;
    OnPauseToggled(paused);
    if (paused) ShowSettings();
    ShowPanel();
}

void PauseMenu::ShowSettings() {
    if (_clickToAimToggle)
        _clickToAimToggle->SetOnSilently(UI::ControllerInputManager::RequireConfirmationToFireSetting());
    const auto settings = SettingsManager::Instance;
    if (!settings) return;
    if (_bgmSlider && _sfxSlider) {
        // Set silently, so that filling in the sliders does not count as a change by the player
        // and save the values just read.
        _bgmSlider->SetValueSilently(settings->BgmVol());
        _sfxSlider->SetValueSilently(settings->SfxVol());
    }
    settings->InitializePreviousSettings();
}

void PauseMenu::ShowPanel() {
    // Without this return, a second `Pause` would record the slider, selected by the first, as the
    // selection to go back to.
    if (_pausePanel->IsActiveSelf() == Paused) return;
    for (const auto& window : _subPanels) window->SetActive(false);
    _pausePanel->SetActive(Paused);
    if (_isSubMenu) return;

    if (Paused) {
        _previouslySelected = Selection::Current();
        _previouslyRemembered = Selection::Last();
        Selection::Set(_bgmSlider->Object());
    } else {
        Selection::Set(_previouslySelected);
        Selection::Remember(_previouslyRemembered);
    }
}

void PauseMenu::ToggleClickToFire(bool on) {
    UI::ControllerInputManager::SetRequireConfirmationToFireSetting(on);
    // The choice goes to the input manager in any case; with no settings manager it is not saved
    // here.
    if (SettingsManager::Instance) SettingsManager::Instance->SaveClickToAim(on);
}

void PauseMenu::UpdateBGMVol(float volume) {
    if (!SettingsManager::Instance) return;
    SettingsManager::Instance->SetBgmVol(volume);
    SettingsManager::Instance->SaveSoundSettings();
}

void PauseMenu::UpdateSFXVol(float volume) {
    if (!SettingsManager::Instance) return;
    SettingsManager::Instance->SetSfxVol(volume);
    SettingsManager::Instance->SaveSoundSettings();
}

void PauseMenu::Restart() {
    // Tells this scene's listeners while they still exist, and clears `Paused`, which `OnCreated`
    // does not reset.
    Resume();
    Scenes::Load(Scenes::Active()->Name());
}

void PauseMenu::AbandonRun() {
    BossStreak::EndRun();
    Resume();
    // This and the end of the streak set abandoning apart from `QuitToMenu`, which requests no
    // deletion.
    SaveManager::RequestDelete();
    Scenes::Load(mainMenuScene);
}

void PauseMenu::QuitToMenu() {
    Resume();
    Scenes::Load(mainMenuScene);
}

void PauseMenu::QuitToDesktop() { Application::Quit(); }
