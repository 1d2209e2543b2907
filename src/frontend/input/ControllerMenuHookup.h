#pragma once

#include "platform/scene/Component.h"

class EventSystem;

namespace NubbinUI::ControllerSupport {

/// Sits beside the event system, remembers the selection and brings it back when a stick or an arrow key is pushed.
/// frontend/input/Selection.h has the short ways to use it.
class ControllerMenuHookup : public Component {
public:
    static void Describe(Fields<ControllerMenuHookup>& fields);

    /// Keeps the event system's first selection even when the scene starts with a pointer.
    bool firstSelectedWithMouse = false;

    Ref<SceneObject> LastSelected() const { return _lastSelected; }
    /// Wins over whatever is selected at the end of this frame.
    void SetLastSelected(Ref<SceneObject> object);

private:
    void OnFirstRun() override;
    void OnLateUpdate() override;

    Ref<EventSystem> _inputEventSystem;
    Ref<SceneObject> _lastSelected;
    bool _lastSelectedChangedThisTurn = false;
};

/// Takes the selection whenever a player without a pointer would otherwise have none.
class EnsureButtonSelectable : public Component {
    void OnUpdate() override;
};

}  // namespace NubbinUI::ControllerSupport
