#include "hud/widgets/ArrowSelection.h"

#include "frontend/input/ControllerInputManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

void ArrowSelection::Describe(Fields<ArrowSelection>& fields) {
    fields.Add("overrideParent", &ArrowSelection::overrideParent).Add("_image", &ArrowSelection::_image);
}
REGISTER_TYPE(ArrowSelection);
REGISTER_TYPE(InputEventFinder);

void ArrowSelection::OnActivated() {
    if (!_image) _image = Get<Image>();
    _image->SetEnabled(false);
}

void ArrowSelection::OnUpdate() {
    if (!inputEventSystem) inputEventSystem = EventSystem::Current();
    if (!inputEventSystem || UI::ControllerInputManager::IsPointerBased()) return;
    const Ref<SceneObject> watched = overrideParent ? overrideParent : Object().Parent();
    _image->SetEnabled(inputEventSystem->Selected() == watched);
}

void InputEventFinder::OnCreated() {
    for (const auto& arrow : Object().GetAllInChildren<ArrowSelection>(Search::INCLUDE_INACTIVE)) {
        arrow->inputEventSystem = EventSystem::Current();
    }
}
