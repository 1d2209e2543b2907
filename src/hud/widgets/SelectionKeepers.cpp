/*
 * Gives keys and pad a selected element to start from. Three components select once on activation,
 * one of them a frame late, while ControllerFocusSaver checks on every update. All of them write
 * to the shared Selection, so the last to run wins.
 */
#include "hud/widgets/SelectionKeepers.h"

#include "frontend/input/Selection.h"
#include "platform/ui/CanvasGroup.h"

void SetSelectedButton::Describe(Fields<SetSelectedButton>& fields) {
    fields.Add("_objectToSet", &SetSelectedButton::_objectToSet).Method("SetSelected", &SetSelectedButton::SetSelected);
}
REGISTER_TYPE(SetSelectedButton);

Routine SetSelectedButton::SetSelected() {
    // The delay lets this choice replace one made during the frame of activation.
    co_await NextFrame();
    const Ref<SceneObject> element = _objectToSet ? _objectToSet : Ref<SceneObject>(Object());
    Selection::Set(element);
    Selection::Remember(element);
}

REGISTER_TYPE(EnsureSelectedOnEnable);

void EnsureSelectedOnEnable::OnActivated() { Selection::Set(Object()); }

namespace NubbinUI {

void ControllerFocusSaver::Describe(Fields<ControllerFocusSaver>& fields) {
    fields.Add("FocusObject", &ControllerFocusSaver::FocusObject);
}
REGISTER_TYPE(ControllerFocusSaver);

void ControllerFocusSaver::OnUpdate() {
    // An existing selection is left alone, even outside this group. The canvas group is looked up
    // only when nothing is selected.
    if (!Selection::Current() && Get<CanvasGroup>()->interactable) Selection::Set(FocusObject);
}

namespace UIUtils {

void SetObjSelectedOnEnable::Describe(Fields<SetObjSelectedOnEnable>& fields) {
    fields.Add("objectToSelect", &SetObjSelectedOnEnable::objectToSelect);
}
REGISTER_TYPE(SetObjSelectedOnEnable);

void SetObjSelectedOnEnable::OnActivated() { Selection::Set(objectToSelect); }

}  // namespace UIUtils
}  // namespace NubbinUI
