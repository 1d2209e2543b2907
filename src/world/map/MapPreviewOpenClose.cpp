/*
 * Switches the map's objects on and off and moves the interface's selection with them: Open
 * remembers what was selected, and Close gives it back at the end of the frame. The close button
 * does not call Close itself but goes through the camera's movement, which calls it once the
 * camera has returned.
 */
#include "world/map/MapPreviewOpenClose.h"

#include "frontend/input/Selection.h"
#include "platform/render/Camera.h"
#include "world/map/MapPreviewCameraMovement.h"

namespace Map::MinimapView {

void MapPreviewOpenClose::Describe(Fields<MapPreviewOpenClose>& fields) {
    fields.Add("mapContents", &MapPreviewOpenClose::mapContents)
        .Add("mapPreviewBackground", &MapPreviewOpenClose::mapPreviewBackground)
        .Add("closeButton", &MapPreviewOpenClose::closeButton)
        .Method("CloseButtonPressed", &MapPreviewOpenClose::CloseButtonPressed);
}
REGISTER_TYPE(MapPreviewOpenClose);

void MapPreviewOpenClose::OnActivated() { Listen(Scenes::OnLoaded, &MapPreviewOpenClose::ClearFlags); }

void MapPreviewOpenClose::ClearFlags() {
    // Both flags belong to the class, so they would outlive a scene that is left with its map
    // open.
    isOpen = wasOpenThisFrame = false;
    if (mapPreviewBackground) mapPreviewBackground->SetActive(false);
}

void MapPreviewOpenClose::Open() {
    if (!mapContents) return;
    isOpen = wasOpenThisFrame = true;
    _previouslySelected = Selection::Current();
    onMapPreviewToggled(true);
    Show(true);
    Selection::Set(closeButton);
}

void MapPreviewOpenClose::Close() {
    isOpen = false;
    onMapPreviewToggled(false);
    Show(false);
    Run(FinishClosing());
}

Routine MapPreviewOpenClose::FinishClosing() {
    co_await EndOfFrame();
    // Reopened within the same frame, the preview keeps its flag and the selection on its close
    // button.
    if (isOpen) co_return;
    wasOpenThisFrame = false;
    Selection::Set(_previouslySelected);
}

void MapPreviewOpenClose::Show(bool shown) const {
    for (const auto& part : {mapContents, mapPreviewBackground}) {
        if (part) part->SetActive(shown);
    }
}

void MapPreviewOpenClose::CloseMapUI() {
    isOpen = false;
    if (mapPreviewBackground) mapPreviewBackground->SetActive(false);
}

void MapPreviewOpenClose::CloseButtonPressed() const {
    if (const auto movement = Camera::Main()->Get<MapPreviewCameraMovement>()) movement->MapButtonPressed();
}

}  // namespace Map::MinimapView
