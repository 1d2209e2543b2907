/*
 * Combines two sources of speed, the Speedup action and the on-screen button, each with its own
 * flag. OnUpdate polls them, while pausing and scene loads set the scale directly. One instance
 * survives scene changes and so carries the flags from run to run.
 */
#include "frontend/input/TimescaleManager.h"

#include "common/InputAction.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/pause/PauseMenu.h"
#include "hud/pause/TutorialWindow.h"
#include "platform/input/Input.h"

namespace {

void SetFast(bool fast) { Time::SetScale(fast ? SettingsManager::Instance->SpeedupLevel : 1); }

}  // namespace

REGISTER_TYPE(TimescaleManager);

void TimescaleManager::OnCreated() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
}

void TimescaleManager::OnActivated() {
    Listen(PauseMenu::OnPauseToggled, &TimescaleManager::HandlePauseToggle);
    Listen(Scenes::OnLoaded, &TimescaleManager::HandleSceneLoaded);
}

void TimescaleManager::OnUpdate() {
    // Without this test a press during a pause would set the scale again and undo the stop.
    if (_speedupToggleBlocked || PauseMenu::Paused || Tutorial::TutorialWindow::isOpen) return;
    // When the action changes the speed, a waiting button request is kept for a later frame.
    if (!FollowSpeedupAction() && _manualToggleRequested) FollowManualToggle();
}

/// True when the action changed the speed.
bool TimescaleManager::FollowSpeedupAction() {
    const bool held = Input::IsHeld(InputAction::Speedup);
    if (SettingsManager::Instance->SpeedupToggle) {
        if (!Input::WasPressed(InputAction::Speedup)) return false;
        _isSpedUp = _spedUpPrevRun = !_isSpedUp;
    } else if (held && !_isSpedUp) {
        _isSpedUp = true;
        _isSpedUpManualToggle = false;
    } else if (!held && _isSpedUp && !_isSpedUpManualToggle) {
        _isSpedUp = false;
    } else {
        return false;
    }
    SetFast(_isSpedUp);
    return true;
}

void TimescaleManager::FollowManualToggle() {
    _manualToggleRequested = false;
    _isSpedUpManualToggle = _spedUpPrevRun = !_isSpedUpManualToggle;
    SetFast(_isSpedUpManualToggle);
}

void TimescaleManager::ReturnToNormalSpeed() { SetFast(_isSpedUp); }

void TimescaleManager::HandlePauseToggle(bool paused) {
    if (paused) {
        Time::SetScale(0);
    } else {
        ReturnToNormalSpeed();
    }
}

void TimescaleManager::HandleSceneLoaded(Ref<Scene> scene) {
    _speedupToggleBlocked = scene->Name() == "MainMenu";
    if (_speedupToggleBlocked) {
        // _spedUpPrevRun is left alone, as the next run reads it.
        _isSpedUp = _isSpedUpManualToggle = false;
        SetFast(false);
    } else if (scene->Name() == "PostMainMenu" && _spedUpPrevRun) {
        _isSpedUp = true;
        SetFast(true);
    }
}
