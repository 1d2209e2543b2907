#pragma once

#include "frontend/settings/CarouselOptions.h"
#include "platform/render/Screen.h"

class PauseMenu;
class Slider;
namespace UI {
class HoverManager;
}

namespace NubbinUI::SettingsMenu {

/// The options screen. Changes go straight into the settings; Accept keeps them and Cancel takes them back.
class OptionsMenu : public Component {
public:
    static void Describe(Fields<OptionsMenu>& fields);
    static int ScreenModeToDisplayIndex(ScreenMode mode);

    /// Whether closing resumes the game; otherwise the menu just switches itself off.
    bool unpauseOnExit = true;
    Ref<SceneObject> firstSelectable;
    Ref<Options::CarouselOptionsBoolean> ControlModeOption, SpeedupControlsOption, VsyncOption, BatterySavingMode;
    Ref<Options::CarouselOptionsFloat> SpeedupAmountOption;
    Ref<Options::CarouselOptionsInt> ScreenModeOption, VignetteIntensity;
    Ref<SceneObject> ResolutionOptions;
    Ref<Slider> BgmSlider, SfxSlider;
    /// Of the screen beneath.
    Ref<UI::HoverManager> HoverManager;

    void AcceptOptions();
    void CancelOptions();
    void ApplyOptions();
    void UpdateBGMVol(float volume);
    void UpdateSfxVol(float volume);

private:
    void OnActivated() override;
    void OnUpdate() override;

    void ShowSettings();
    void ListenToCarousels();
    // Each writes what its carousel chose; nothing counts until the settings are applied.
    void ApplyVsync(bool on);
    void ApplySpeedupControls(bool toggles);
    void ApplyControlMode(bool clickToAim);
    void ApplySpeedupAmount(float level);
    void ApplyScreenModeOptions(int entry);
    void ApplyVignetteIntensity(int entry);
    void ApplyBatterySaveMode(bool on);
    void HideDisplayOptions();
    void Close();

    Ref<PauseMenu> _pauseMenu;
    /// The panel of further settings, which closes with the menu.
    Ref<SceneObject> _morePanel;
};

}  // namespace NubbinUI::SettingsMenu
