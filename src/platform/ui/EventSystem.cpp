/*
 * Keeps the selection and tells the objects that lose and gain it. Active systems sit in a roster,
 * whose last entry is the current one.
 */
#include "platform/ui/EventSystem.h"

#include "platform/content/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Roster.h"

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("firstSelected", &EventSystem::firstSelected)
        .Method("Select", &EventSystem::Select)
        .Method("ClearSelection", &EventSystem::ClearSelection);
}
REGISTER_TYPE(EventSystem);

Ref<EventSystem> EventSystem::Current() {
    const auto& active = Roster<EventSystem>::All();
    return active.empty() ? Scenes::Find<EventSystem>() : active.back();
}

void EventSystem::Select(Ref<SceneObject> object) {
    if (object == _selected) return;
    // The new selection is stored before the old object hears of it. If that listener selects
    // another object, the nested call has already told that one, and `object` is not told.
    Notices::Send(std::exchange(_selected, object), &SelectionListener::OnDeselect);
    const bool stillSelected = _selected == object;  // a listener may have chosen another
    if (stillSelected) Notices::Send(object, &SelectionListener::OnSelect);
}

void EventSystem::OnActivated() { Roster<EventSystem>::Add(*this); }

void EventSystem::OnDeactivated() { Roster<EventSystem>::Remove(*this); }

void EventSystem::OnUpdate() {
    // The first update uses up the chance even when something is already selected, so
    // `firstSelected` does not return after a later clearing.
    if (!std::exchange(_started, true) && !_selected) Select(firstSelected);
}
