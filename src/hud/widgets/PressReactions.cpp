/*
 * Moves the parts of a button as it is pressed and released. ButtonDownUpHandler turns pointer
 * callbacks into events, PressReaction subscribes to them and tracks the pressed state, and its
 * subclasses decide how far a Shift goes. ImageReactToButtonPressDepress stands apart: it has no
 * state and moves at each call by name.
 */
#include "hud/widgets/PressReactions.h"

#include "platform/ui/Button.h"

namespace NubbinUI {
namespace {

// In world units.
constexpr float RECTANGLE_TRAVEL = 0.1f;
constexpr float IMAGE_TRAVEL = 0.05f;

void Lift(SceneObject& object, float height) { object.SetPosition(object.Position() + Vec3(0, height, 0)); }

}  // namespace

namespace UIUtils {

void ButtonDownUpHandler::Describe(Fields<ButtonDownUpHandler>& fields) {
    fields.Add("onPointerDown", &ButtonDownUpHandler::onPointerDown)
        .Add("onPointerUp", &ButtonDownUpHandler::onPointerUp);
}
REGISTER_TYPE(ButtonDownUpHandler);
REGISTER_TYPE(RectTransformReactToButtonPressDepress);

void ButtonDownUpHandler::OnPointerDown(const PointerEvent&) {
    if (Get<Button>()->interactable) onPointerDown();
}

void ButtonDownUpHandler::OnPointerUp(const PointerEvent&) {
    if (Get<Button>()->interactable) onPointerUp();
}

void PressReaction::OnCreated() {
    // Needs a ButtonDownUpHandler for the search to find, since the result is used at once.
    const auto handler = GetInParents<ButtonDownUpHandler>();
    handler->onPointerDown.Add(this, &PressReaction::Press);
    handler->onPointerUp.Add(this, &PressReaction::Depress);
}

// Shifts only on a real change of state. The first shift is therefore -1 and the signs alternate,
// so the Depress on deactivation moves nothing if the part is already up.
void PressReaction::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) Shift(pressed ? -1 : 1);
}

void RectTransformReactToButtonPressDepress::Shift(float direction) { Lift(Object(), direction * RECTANGLE_TRAVEL); }

}  // namespace UIUtils

void TextReactToButtonPressDepress::Describe(Fields<TextReactToButtonPressDepress>& fields) {
    fields.Add("yAmount", &TextReactToButtonPressDepress::yAmount);
}
REGISTER_TYPE(TextReactToButtonPressDepress);

void TextReactToButtonPressDepress::Shift(float direction) {
    // Works in local space, so the parents' scale applies to yAmount, unlike the world step of
    // Lift.
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(0, direction * yAmount, 0));
}

void ImageReactToButtonPressDepress::Describe(Fields<ImageReactToButtonPressDepress>& fields) {
    using Self = ImageReactToButtonPressDepress;
    fields.Method("Select", &Self::Rise)
        .Method("Depress", &Self::Rise)
        .Method("Deselect", &Self::Sink)
        .Method("Press", &Self::Sink);
}
REGISTER_TYPE(ImageReactToButtonPressDepress);

// Steps add up from call to call, so the picture is back in place only after as many rises as
// sinks.
void ImageReactToButtonPressDepress::Rise() { Lift(Object(), IMAGE_TRAVEL); }
void ImageReactToButtonPressDepress::Sink() { Lift(Object(), -IMAGE_TRAVEL); }

}  // namespace NubbinUI
