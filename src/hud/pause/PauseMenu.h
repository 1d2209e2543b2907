#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class Slider;
class Toggle;

/// Holds whether the run is paused, and shows the pause panel while it is.
class PauseMenu : public Component {
public:
    static inline Event<bool> OnPauseToggled;
    static inline bool& Paused = ClassWide(false);
    /// `Paused` as it stood at the end of the previous frame.
    static inline bool& WasPausedAtStartOfFrame = ClassWide(false);
    /// Refuses pausing, never resuming. Each new pause menu clears it.
    static inline bool& PauseBlock = ClassWide(false);

    static void Describe(Fields<PauseMenu>& fields);

    std::string mainMenuScene = "MainMenu";
    bool pauseOnFocusLost = false;

    void SetPaused(bool paused);
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    void ToggleFocusPause(bool on) { pauseOnFocusLost = on; }
    void ToggleClickToFire(bool on);
    void UpdateBGMVol(float volume);
    void UpdateSFXVol(float volume);

    /// Plays the scene again from its start.
    void Restart();
    void AbandonRun();
    void QuitToMenu();
    void QuitToDesktop();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Routine NotePauseAtEndOfFrame();

    void ShowSettings();
    void ShowPanel();

    /// A copy inside another menu ignores the Pause action and leaves the selection alone.
    bool _isSubMenu = false;
    Ref<SceneObject> _pausePanel;
    /// Windows that open from the panel, and close with it.
    std::vector<Ref<SceneObject>> _subPanels;
    Ref<Slider> _bgmSlider, _sfxSlider;
    Ref<Toggle> _clickToAimToggle;
    Ref<SceneObject> _previouslySelected, _previouslyRemembered;
};

/// Blocks pausing from the moment it appears until the next scene's pause menu.
class PauseDisabler : public Component {
    void OnActivated() override { PauseMenu::PauseBlock = true; }
};
