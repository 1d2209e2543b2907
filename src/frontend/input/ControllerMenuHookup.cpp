/*
 * Remembers the selected element and selects it again when a navigation axis moves. OnFirstRun may
 * clear the event system's selection, but it stores an element to start from first. OnLateUpdate
 * then follows the selection from frame to frame, and SetLastSelected can override it for one
 * frame. EnsureButtonSelectable works on its own and claims the selection when nothing active
 * holds it.
 */
#include "frontend/input/ControllerMenuHookup.h"

#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "hud/pause/PauseMenu.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"

namespace NubbinUI::ControllerSupport {

using UI::ControllerInputManager;

namespace {

// Inside a scroll view the view is tested in place of the element, so an element that is merely
// scrolled out of view still counts as in sight.
bool IsInSight(Ref<SceneObject> element) {
    if (!element || !element->IsActive()) return false;
    const auto scrollView = element->GetInParents<ScrollView>();
    return Interface::PressPoint(scrollView ? scrollView->Object() : *element).has_value();
}

Ref<SceneObject> FirstNavigableControl() {
    for (const auto& pressable : Interface::Pressables()) {
        if (pressable.control->navigation.mode != Navigation::Mode::NONE) return pressable.control->Object();
    }
    return nullptr;
}

}  // namespace

void ControllerMenuHookup::Describe(Fields<ControllerMenuHookup>& fields) {
    fields.Add("firstSelectedWithMouse", &ControllerMenuHookup::firstSelectedWithMouse);
}
REGISTER_TYPE(ControllerMenuHookup);
REGISTER_TYPE(EnsureButtonSelectable);

void ControllerMenuHookup::SetLastSelected(Ref<SceneObject> object) {
    _lastSelected = object;
    _lastSelectedChangedThisTurn = true;
}

void ControllerMenuHookup::OnFirstRun() {
    _inputEventSystem = Get<EventSystem>();
    if (ControllerInputManager::primaryInputType == UI::InputType::Controller || firstSelectedWithMouse) return;

    // A window that opened with the scene has already said where the keys should start.
    const Ref<SceneObject> first = std::exchange(_inputEventSystem->firstSelected, nullptr);
    // An element set earlier through SetLastSelected comes first, then the event system's first
    // selection, then whatever is selected now.
    if (!_lastSelected) _lastSelected = first ? first : _inputEventSystem->Selected();
    _inputEventSystem->ClearSelection();
}

void ControllerMenuHookup::OnLateUpdate() {
    // Skipping this one update keeps the current selection from overwriting the element that was
    // just set.
    if (std::exchange(_lastSelectedChangedThisTurn, false)) return;

    // An empty selection does not erase the memory, which is what allows the element to be brought
    // back.
    if (const auto selected = _inputEventSystem->Selected()) _lastSelected = selected;
    if (Input::Axis(InputAction::UIHorizontal) == 0 && Input::Axis(InputAction::UIVertical) == 0) return;
    // A window may have opened or closed over the remembered element. The player must never be left without one.
    const auto substitute = IsInSight(_lastSelected) ? nullptr : FirstNavigableControl();
    // If the remembered element is out of sight and no control can be navigated to, the remembered
    // one is selected after all.
    _inputEventSystem->Select(substitute ? substitute : _lastSelected);
}

void EnsureButtonSelectable::OnUpdate() {
    const auto selected = Selection::Current();
    if (PauseMenu::Paused || ControllerInputManager::IsPointerBased() || (selected && selected->IsActive())) return;
    Selection::Set(Object());
    Selection::Remember(Object());
}

}  // namespace NubbinUI::ControllerSupport
