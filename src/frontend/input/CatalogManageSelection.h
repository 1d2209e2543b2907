#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::ControllerSupport {

/// Moves the selection between two panels that stand side by side, with the shoulder buttons.
class CatalogManageSelection : public Component {
public:
    static void Describe(Fields<CatalogManageSelection>& fields);

    Ref<SceneObject> leftPanel, rightPanel;
    /// The glyphs that lead to each panel.
    Ref<SceneObject> leftPanelButtonImage, rightPanelButtonImage;

    /// Selects the panel's remembered element; without one, selects and remembers its first.
    void SetSelectedPanel(Ref<SceneObject> panel, Ref<SceneObject>& remembered);

private:
    void OnActivated() override;
    void OnDeactivated() override { _selectedPanel = nullptr; }
    void OnUpdate() override;

    void InputTypeChanged();
    void ShowGlyphs();

    Ref<SceneObject> _selectedPanel;
    Ref<SceneObject> _selectedObjectLeftPanel, _selectedObjectRightPanel;
};

}  // namespace NubbinUI::ControllerSupport
