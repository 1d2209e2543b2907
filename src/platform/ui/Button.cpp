/*
 * Describes the button to content and sends clicks and submits through one check for being usable.
 */
#include "platform/ui/Button.h"

#include "platform/content/Fields.h"

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Selectable>().Add("onClick", &Button::onClick).Method("Click", &Button::Click);
}
REGISTER_TYPE(Button);

void Button::Click() {
    if (!IsUsable()) return;
    Give();
    onClick();
}
