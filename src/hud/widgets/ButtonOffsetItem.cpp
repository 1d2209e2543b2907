/*
 * Moves a button by a hover offset and a press offset, each of which can be on or off
 * independently. The pointer and selection callbacks switch them while the button is interactable,
 * and a click made without a pointer plays a short press through Dip. All of them end in
 * SetOffset, which adds or takes away one offset relative to the present position.
 */
#include "hud/widgets/ButtonOffsetItem.h"

#include "frontend/input/ControllerInputManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace NubbinUI {
namespace {

constexpr float DIP_TIME = 0.1f;

}  // namespace

void ButtonOffsetItem::Describe(Fields<ButtonOffsetItem>& fields) {
    using Self = ButtonOffsetItem;
    fields.Add("XOffsetHover", &Self::XOffsetHover)
        .Add("YOffsetHover", &Self::YOffsetHover)
        .Add("XOffsetPress", &Self::XOffsetPress)
        .Add("YOffsetPress", &Self::YOffsetPress)
        .Add("_button", &Self::_button);
}
REGISTER_TYPE(ButtonOffsetItem);

Button& ButtonOffsetItem::OwnButton() const { return *(_button ? _button : Get<Button>()); }

void ButtonOffsetItem::OnActivated() {
    Listen(OwnButton().onClick, [this] {
        if (!UI::ControllerInputManager::IsPointerBased()) Run(Dip());
    });
}

void ButtonOffsetItem::OnDeactivated() {
    // Unlike the callbacks, this does not ask whether the button is interactable: whatever shift
    // is still applied is taken back, including that of an unfinished Dip.
    SetHoverOffset(false);
    SetPressOffset(false);
}

void ButtonOffsetItem::OnPointerEnter() {
    // Under a still mouse, a button that the shift carries out from under it would flutter.
    if (Input::PointerDelta() != Vec2(0, 0)) OnSelect();
}

void ButtonOffsetItem::OnSelect() {
    if (OwnButton().interactable) SetHoverOffset(true);
}

void ButtonOffsetItem::OnDeselect() {
    if (OwnButton().interactable) SetHoverOffset(false);
}

void ButtonOffsetItem::OnPointerDown(const PointerEvent&) {
    if (OwnButton().interactable) SetPressOffset(true);
}

void ButtonOffsetItem::OnPointerUp(const PointerEvent&) {
    if (OwnButton().interactable) SetPressOffset(false);
}

Routine ButtonOffsetItem::Dip() {
    SetPressOffset(true);
    // Real seconds, so the button also comes back up while the game's time stands still.
    co_await RealSeconds(DIP_TIME);
    SetPressOffset(false);
}

void ButtonOffsetItem::SetOffset(bool& isApplied, bool applied, Vec2 offset) {
    // A repeated request must do nothing, or the shift would pile up. With an offset of (0, 4), a
    // button at (10, 20) goes to (10, 24), stays there on a second call and returns to (10, 20)
    // once the shift is lifted.
    if (std::exchange(isApplied, applied) == applied) return;
    Object().SetLocalPosition(Vec2(Object().LocalPosition()) + (applied ? offset : -offset));
}

}  // namespace NubbinUI
