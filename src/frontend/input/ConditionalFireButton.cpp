/*
 * Works out afresh whether the fire button's canvas shows, on activation and on events that can
 * change the answer. The detector has to be looked up before its event can be listened to.
 */
#include "frontend/input/ConditionalFireButton.h"

#include "battle/flow/PlayfieldMouseDetector.h"
#include "frontend/input/ControllerInputManager.h"
#include "hud/pause/PauseMenu.h"
#include "platform/ui/Canvas.h"

namespace NubbinUI::ControllerSupport {

void ConditionalFireButton::Describe(Fields<ConditionalFireButton>& fields) {
    fields.Add("_mouseDetector", &ConditionalFireButton::_mouseDetector);
}
REGISTER_TYPE(ConditionalFireButton);

void ConditionalFireButton::OnActivated() {
    if (!_mouseDetector) _mouseDetector = Scenes::Find<Battle::PlayfieldMouseDetector>();
    UpdateFireButtonVisibility();
    Listen(UI::ControllerInputManager::OnInputTypeChanged, &ConditionalFireButton::UpdateFireButtonVisibility);
    if (_mouseDetector) {
        Listen(_mouseDetector->OnPlayfieldMouseDetectorToggled, &ConditionalFireButton::UpdateFireButtonVisibility);
    }
    // Changing the confirm-to-fire setting raises no input type event, so a change made during a
    // pause is picked up here when the pause ends.
    Listen(PauseMenu::OnPauseToggled, [this](bool paused) {
        if (!paused) UpdateFireButtonVisibility();
    });
}

void ConditionalFireButton::UpdateFireButtonVisibility() {
    // Without a detector the canvas stays off, whatever the setting.
    const bool takesAim = _mouseDetector && _mouseDetector->IsActiveAndEnabled();
    Get<Canvas>()->SetEnabled(takesAim && UI::ControllerInputManager::RequireConfirmationToFire());
}

}  // namespace NubbinUI::ControllerSupport
