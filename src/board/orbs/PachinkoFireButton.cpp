/*
 * Makes `FireButton` callable by name, which signals listening orbs.
 */
#include "board/orbs/PachinkoFireButton.h"

void PachinkoFireButton::Describe(Fields<PachinkoFireButton>& fields) {
    fields.Method("FireButton", &PachinkoFireButton::FireButton);
}
REGISTER_TYPE(PachinkoFireButton);
