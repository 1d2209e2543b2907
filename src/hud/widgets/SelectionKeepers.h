#pragma once

#include "platform/scene/Component.h"

/// Selects an element, or else its own object, one frame after it appears.
class SetSelectedButton : public Component {
public:
    static void Describe(Fields<SetSelectedButton>& fields);

    Routine SetSelected();

private:
    void OnActivated() override { Run(SetSelected()); }

    Ref<SceneObject> _objectToSet;
};

/// Selects its own object as it appears.
class EnsureSelectedOnEnable : public Component {
    void OnActivated() override;
};

namespace NubbinUI {

/// Selects an element whenever nothing is selected, while its canvas group is interactable.
class ControllerFocusSaver : public Component {
public:
    static void Describe(Fields<ControllerFocusSaver>& fields);

    Ref<SceneObject> FocusObject;

private:
    void OnUpdate() override;
};

namespace UIUtils {

/// Selects an element as it appears.
class SetObjSelectedOnEnable : public Component {
public:
    static void Describe(Fields<SetObjSelectedOnEnable>& fields);

    Ref<SceneObject> objectToSelect;

private:
    void OnActivated() override;
};

}  // namespace UIUtils
}  // namespace NubbinUI
