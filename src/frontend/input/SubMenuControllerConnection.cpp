/*
 * Opening the sub-menu closes the menu beneath and offers the sub-menu's first element; closing it
 * reverses both.
 */
#include "frontend/input/SubMenuControllerConnection.h"

#include "frontend/input/Selection.h"
#include "platform/ui/CanvasGroup.h"

namespace NubbinUI::ControllerSupport {

void SubMenuControllerConnection::Describe(Fields<SubMenuControllerConnection>& fields) {
    using Self = SubMenuControllerConnection;
    fields.Add("prevMenuToHide", &Self::prevMenuToHide)
        .Add("prevMenuCanvasGroup", &Self::prevMenuCanvasGroup)
        .Add("firstActiveInMenu", &Self::firstActiveInMenu)
        .Add("setActiveOnReturn", &Self::setActiveOnReturn)
        .Add("returnsToOpener", &Self::returnsToOpener)
        .Method("AssignActive", &Self::AssignActive);
}
REGISTER_TYPE(SubMenuControllerConnection);

void SubMenuControllerConnection::AssignActive(Ref<SceneObject> element) { Selection::Offer(element); }

void SubMenuControllerConnection::OnActivated() {
    // Must come before AssignActive, which changes what Last returns.
    if (returnsToOpener) setActiveOnReturn = Selection::Last();
    SetPreviousMenuOpen(false);
    AssignActive(firstActiveInMenu);
}

void SubMenuControllerConnection::OnDeactivated() {
    SetPreviousMenuOpen(true);
    // Offer selects nothing for a null element or while a pointer is in use, so without this the
    // selection could stay on the closed sub-menu.
    Selection::Set(nullptr);
    AssignActive(setActiveOnReturn);
}

void SubMenuControllerConnection::SetPreviousMenuOpen(bool open) {
    if (prevMenuToHide) prevMenuToHide->SetActive(open);
    if (prevMenuCanvasGroup) prevMenuCanvasGroup->interactable = open;
}

}  // namespace NubbinUI::ControllerSupport
