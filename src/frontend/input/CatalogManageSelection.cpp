/*
 * Steps between two panels on the tab actions and keeps a remembered element for each.
 * _selectedPanel is null until a panel is chosen and again after deactivation. SetSelectedPanel
 * stores the panel before it calls ShowGlyphs, which reads it to decide which glyph to show.
 */
#include "frontend/input/CatalogManageSelection.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/SelectableObjectContainer.h"
#include "frontend/input/Selection.h"
#include "platform/input/Input.h"

namespace NubbinUI::ControllerSupport {
namespace {

using UI::ControllerInputManager;

// The panel needs a SelectableObjectContainer among its children, because the result of the lookup
// is used directly.
Ref<SceneObject> FirstElementOf(Ref<SceneObject> panel) {
    return panel->GetInChildren<SelectableObjectContainer>()->GetSelectableObject();
}

}  // namespace

void CatalogManageSelection::Describe(Fields<CatalogManageSelection>& fields) {
    using Self = CatalogManageSelection;
    fields.Add("leftPanel", &Self::leftPanel)
        .Add("rightPanel", &Self::rightPanel)
        .Add("leftPanelButtonImage", &Self::leftPanelButtonImage)
        .Add("rightPanelButtonImage", &Self::rightPanelButtonImage);
}
REGISTER_TYPE(CatalogManageSelection);

void CatalogManageSelection::OnActivated() {
    Selection::Set(leftPanel);
    Listen(ControllerInputManager::OnInputTypeChanged, &CatalogManageSelection::InputTypeChanged);
    InputTypeChanged();
}

void CatalogManageSelection::InputTypeChanged() {
    // A panel is chosen here only when there is none yet, so a change from pad to keyboard keeps
    // the player's place.
    if (!ControllerInputManager::IsPointerBased() && !_selectedPanel)
        SetSelectedPanel(rightPanel, _selectedObjectRightPanel);
    ShowGlyphs();
}

void CatalogManageSelection::OnUpdate() {
    if (ControllerInputManager::IsPointerBased()) return;
    if (Input::WasPressed("CatalogPanelTabRight")) {
        // The left panel's memory goes back to its first element, so a later return starts there
        // and not where the player left off.
        _selectedObjectLeftPanel = FirstElementOf(leftPanel);
        SetSelectedPanel(rightPanel, _selectedObjectRightPanel);
    } else if (Input::WasPressed("CatalogPanelTabLeft")) {
        _selectedObjectRightPanel = FirstElementOf(rightPanel);
        SetSelectedPanel(leftPanel, _selectedObjectLeftPanel);
    }
}

// The second argument is a reference to the member that belongs to the panel, so a replacement
// found here is kept for the next visit.
void CatalogManageSelection::SetSelectedPanel(Ref<SceneObject> panel, Ref<SceneObject>& remembered) {
    _selectedPanel = panel;
    // An element on a page that has since been turned could not hear the pad.
    if (!remembered || !remembered->IsActive()) remembered = FirstElementOf(panel);
    Selection::Set(remembered);
    ShowGlyphs();
}

void CatalogManageSelection::ShowGlyphs() {
    const bool shown = !ControllerInputManager::IsPointerBased();
    // A glyph points to the panel that is not selected: with the right panel selected, the left
    // glyph shows and the right one is hidden.
    leftPanelButtonImage->SetActive(shown && _selectedPanel == rightPanel);
    rightPanelButtonImage->SetActive(shown && _selectedPanel == leftPanel);
}

}  // namespace NubbinUI::ControllerSupport
