/*
 * Keeps interface objects in step with the windows that cover the game. On activation the
 * components subscribe to the toggle events of the pause menu, the map preview and the inventory
 * view. One of them then works out the combined state anew and hides or shows its targets, while
 * the two buttons hand the event's flag to an animator. The close action runs the other way, from
 * a button press to a component on the main camera.
 */
#include "hud/inventory/WindowFollowers.h"

#include "hud/inventory/GameBlockingWindow.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/pause/PauseMenu.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "world/map/MapPreviewCameraMovement.h"
#include "world/map/MapPreviewOpenClose.h"

namespace UI {

using Map::MinimapView::MapPreviewCameraMovement;
using Map::MinimapView::MapPreviewOpenClose;
using NubbinUI::InventoryViewController;

void GameBlockingWindowHide::Describe(Fields<GameBlockingWindowHide>& fields) {
    fields.Add("toControl", &GameBlockingWindowHide::toControl).Add("altControl", &GameBlockingWindowHide::altControl);
}
REGISTER_TYPE(GameBlockingWindowHide);

void GameBlockingWindowHide::OnActivated() {
    Listen(PauseMenu::OnPauseToggled, &GameBlockingWindowHide::ToggleActive);
    Listen(MapPreviewOpenClose::onMapPreviewToggled, &GameBlockingWindowHide::ToggleActive);
    Listen(InventoryViewController::onInventoryViewToggled, &GameBlockingWindowHide::ToggleActive);
}

// Ignores the flag that the events carry, since one window closing does not mean that the rest
// have: if the map closes while the game is paused, `hidden` is still true and the targets stay
// off.
void GameBlockingWindowHide::ToggleActive() {
    const bool hidden = NubbinUI::GameBlockingWindow::windowOpen() || PauseMenu::Paused;
    if (toControl) toControl->SetActive(!hidden);
    if (altControl) altControl->SetEnabled(!hidden);
}

REGISTER_TYPE(DeckButton);

void DeckButton::OnActivated() {
    Listen(InventoryViewController::onInventoryViewToggled,
           [this](bool open) { GetInChildren<Animator>()->SetBool("InventoryOpen", open); });
}

REGISTER_TYPE(MapButton);

void MapButton::OnActivated() {
    Listen(MapPreviewOpenClose::onMapPreviewToggled,
           [this](bool open) { GetInChildren<Animator>()->SetBool("MapOpen", open); });
}

void MapButtonCloseAction::Describe(Fields<MapButtonCloseAction>& fields) {
    fields.Method("MapButtonPressed", &MapButtonCloseAction::MapButtonPressed);
}
REGISTER_TYPE(MapButtonCloseAction);

void MapButtonCloseAction::MapButtonPressed() {
    const Ref<Camera> camera = Camera::Main();
    // With no main camera, or one without the preview component, the press does nothing.
    if (const auto preview = camera ? camera->Get<MapPreviewCameraMovement>() : nullptr) preview->MapButtonPressed();
}

}  // namespace UI
