#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

namespace NubbinUI::ControllerSupport {

/// Takes the selection from the menu beneath while its sub-menu is open, and gives it back afterwards.
class SubMenuControllerConnection : public Component {
public:
    static void Describe(Fields<SubMenuControllerConnection>& fields);

    Ref<SceneObject> prevMenuToHide;
    Ref<CanvasGroup> prevMenuCanvasGroup;
    Ref<SceneObject> firstActiveInMenu;
    Ref<SceneObject> setActiveOnReturn;
    /// For a window that many menus open: returns to whatever was selected before it.
    bool returnsToOpener = false;

    void AssignActive(Ref<SceneObject> element);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void SetPreviousMenuOpen(bool open);
};

}  // namespace NubbinUI::ControllerSupport
