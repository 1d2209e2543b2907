/*
 * Each frame an arrow compares the event system's selected object with the one it watches, and
 * enables or disables its image to match. The event system is either handed over by
 * InputEventFinder when that is created, or picked up by the arrow itself.
 */
#include "hud/widgets/ArrowSelection.h"

#include "frontend/input/ControllerInputManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

void ArrowSelection::Describe(Fields<ArrowSelection>& fields) {
    fields.Add("overrideParent", &ArrowSelection::overrideParent).Add("_image", &ArrowSelection::_image);
}
REGISTER_TYPE(ArrowSelection);
REGISTER_TYPE(InputEventFinder);

void ArrowSelection::ShareEventSystem(const SceneObject& root) {
    // Inactive arrows are included, so that one which is activated later already has its event
    // system.
    for (const auto& arrow : root.GetAllInChildren<ArrowSelection>(Search::INCLUDE_INACTIVE)) {
        arrow->inputEventSystem = EventSystem::Current();
    }
}

void ArrowSelection::OnActivated() {
    if (!_image) _image = Get<Image>();
    // Hidden until the first update has compared the selection, so the arrow does not flash up on
    // activation.
    _image->SetEnabled(false);
}

void ArrowSelection::OnUpdate() {
    // Tried again on each update for as long as no event system is known.
    if (!inputEventSystem) inputEventSystem = EventSystem::Current();
    if (!inputEventSystem) return;
    const Ref<SceneObject> watched = overrideParent ? overrideParent : Object().Parent();
    // A mouse or a finger points for itself: the arrow would only mark where the pad left off.
    _image->SetEnabled(!UI::ControllerInputManager::IsPointerBased() && inputEventSystem->Selected() == watched);
}

void InputEventFinder::OnCreated() { ArrowSelection::ShareEventSystem(Object()); }
