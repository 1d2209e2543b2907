#pragma once

#include "platform/scene/Component.h"

/// Holds a scene's selection: the one object that the keys and the pad act on, through the actions "UIHorizontal",
/// "UIVertical", "UISubmit" and "UICancel". A press selects the control under the pointer, or nothing. An object that
/// is switched off stays selected, but hears nothing.
class EventSystem final : public Component {
public:
    static void Describe(Fields<EventSystem>& fields);
    /// The one activated last, of those that are active. Never empty in a scene that has one, even before its hooks.
    static Ref<EventSystem> Current();

    /// Selected in the first update, after all first runs, unless something else is by then.
    Ref<SceneObject> firstSelected;

    Ref<SceneObject> Selected() const { return _selected; }
    /// Sets the selection, then tells the old and the new object. Selecting the selected does nothing; none clears.
    void Select(Ref<SceneObject> object);
    void ClearSelection() { Select(nullptr); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

    Ref<SceneObject> _selected;
    bool _started = false;
};
