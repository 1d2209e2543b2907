/*
 * Announces the closing through an event shared by all panels, then deactivates its object.
 */
#include "hud/widgets/UIControlsSelf.h"

void UIControlsSelf::Describe(Fields<UIControlsSelf>& fields) { fields.Method("Close", &UIControlsSelf::Close); }
REGISTER_TYPE(UIControlsSelf);

void UIControlsSelf::Close() {
    OnClosePressed();
    Object().SetActive(false);
}
