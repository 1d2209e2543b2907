/*
 * Small header widgets that pass presses on to game-wide managers and show the state they find
 * there. The speed button hands its press to TimescaleManager and watches the time scale for the
 * outcome, so it follows changes made elsewhere too. The pause button toggles whatever PauseMenu
 * the loaded scenes hold, and the scene filter switches its canvas on or off at each scene load.
 */
#include "hud/bars/HeaderWidgets.h"

#include "common/ListExtensions.h"
#include "frontend/input/TimescaleManager.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/pause/PauseMenu.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace NubbinUI {

void SpeedupIndicator::Describe(Fields<SpeedupIndicator>& fields) {
    fields.Add("SpeedupNotPressed", &SpeedupIndicator::SpeedupNotPressed)
        .Add("SpeedupPressed", &SpeedupIndicator::SpeedupPressed)
        .Add("Text", &SpeedupIndicator::Text)
        .Add("_img", &SpeedupIndicator::_img)
        .Method("ToggleSpeedup", &SpeedupIndicator::ToggleSpeedup);
}
REGISTER_TYPE(SpeedupIndicator);

void SpeedupIndicator::ToggleSpeedup() { TimescaleManager::Instance->ManualSpeedupToggle(); }

void SpeedupIndicator::OnActivated() {
    if (!_img) _img = Get<Image>();
    Listen(SettingsManager::OnSettingsChangedEvent, &SpeedupIndicator::UpdateText);
    // The state remembered from before may be out of date here; the next OnUpdate corrects it.
    ShowState();
}

void SpeedupIndicator::OnUpdate() {
    const bool spedUp = Time::Scale() > 1;
    // The new state is stored before ShowState reads it. A scale of exactly 1 or less counts as
    // not sped up.
    if (std::exchange(speedupState, spedUp) != spedUp) ShowState();
}

void SpeedupIndicator::UpdateText() {
    if (SettingsManager::Instance) Text->SetText(fmt::format("x{}", SettingsManager::Instance->SpeedupLevel));
}

void SpeedupIndicator::ShowState() {
    UpdateText();
    _img->sprite = speedupState ? SpeedupPressed : SpeedupNotPressed;
    Text->SetEnabled(speedupState);
}

REGISTER_TYPE(PauseButton);

void PauseButton::OnActivated() {
    Listen(Get<Button>()->onClick, [] { Pause(); });
}

void PauseButton::Pause() {
    // Without a pause menu in the scenes the press does nothing.
    if (const auto menu = Scenes::Find<PauseMenu>()) menu->SetPaused(!PauseMenu::Paused);
}

void HiddenInScenes::Describe(Fields<HiddenInScenes>& fields) { fields.Add("_scenes", &HiddenInScenes::_scenes); }
REGISTER_TYPE(HiddenInScenes);

void HiddenInScenes::OnActivated() { Listen(Scenes::OnLoaded, &HiddenInScenes::FollowScene); }

void HiddenInScenes::FollowScene(Ref<Scene> scene) {
    Get<Canvas>()->SetEnabled(!NubbinUtils::ListExtensions::Contains(_scenes, scene->Name()));
}

}  // namespace NubbinUI
