/*
 * Reduces the repeated stay callbacks of a collider to one entered event per visit, while the
 * handler for interface elements passes on enter and exit as they come.
 */
#include "hud/widgets/MouseOverDetector.h"

namespace NubbinUI {

REGISTER_TYPE(MouseOverDetector);

void MouseOverDetector::OnColliderPointerStay() {
    if (!std::exchange(mouseEnteredCalled, true)) OnMouseEntered(Object());
}

void MouseOverDetector::OnColliderPointerExit() {
    OnMouseExited(Object());
    // Rearms the detector, so the next stay counts as a new visit.
    mouseEnteredCalled = false;
}

namespace UIUtils {

REGISTER_TYPE(MouseOverDetectorPointerHandler);

void MouseOverDetectorPointerHandler::OnPointerEnter() {
    if (!pointerEnteredCalled) OnPointerEntered(Object());
}

void MouseOverDetectorPointerHandler::OnPointerExit() {
    if (!pointerEnteredCalled) OnPointerExited(Object());
}

}  // namespace UIUtils
}  // namespace NubbinUI
