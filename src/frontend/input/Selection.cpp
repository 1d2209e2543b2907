/*
 * Looks up the current event system on every call, so nothing is kept here between scenes. The
 * remembered element lives in the event system's ControllerMenuHookup, apart from the live
 * selection.
 */
#include "frontend/input/Selection.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/ControllerMenuHookup.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "platform/ui/EventSystem.h"

namespace Selection {
namespace {

using NubbinUI::ControllerSupport::ControllerMenuHookup;

Ref<ControllerMenuHookup> Hookup() {
    const auto events = EventSystem::Current();
    return events ? events->Get<ControllerMenuHookup>() : nullptr;
}

}  // namespace

Ref<SceneObject> Current() {
    const auto events = EventSystem::Current();
    return events ? events->Selected() : nullptr;
}

Ref<SceneObject> Last() {
    const auto hookup = Hookup();
    // A hookup is found only through an event system, so the next line can use Current() without a
    // test.
    if (Current() || !hookup) return Current();
    return hookup->LastSelected() ? hookup->LastSelected() : EventSystem::Current()->firstSelected;
}

bool Is(const SceneObject& object) { return Current() == &object; }

void Set(Ref<SceneObject> object) {
    if (const auto events = EventSystem::Current()) events->Select(object);
}

void Remember(Ref<SceneObject> object) {
    if (const auto hookup = Hookup()) hookup->SetLastSelected(object);
}

void Offer(Ref<SceneObject> object) {
    if (!object) return;
    // Remembered before the pointer test, so that a player who takes up the pad later starts from
    // this element.
    Remember(object);
    if (UI::ControllerInputManager::IsPointerBased()) return;
    Set(object);
    if (const auto hover = object->Get<UI::ButtonHandleHover>()) hover->Highlight();
}

}  // namespace Selection
