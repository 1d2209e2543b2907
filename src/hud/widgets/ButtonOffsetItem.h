/*
 * Declares a component whose two shifts are tracked by one flag each, so that they can overlap and
 * be undone in either order.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Button;

namespace NubbinUI {

/// Shifts a button a little while it is hovered or selected, and again while it is pressed.
class ButtonOffsetItem : public Component, public HoverListener, public PressListener, public SelectionListener {
public:
    static void Describe(Fields<ButtonOffsetItem>& fields);

    // These values should stay the same while their shift is applied, because undoing it subtracts
    // whatever they hold at that moment.
    float XOffsetHover = 0, YOffsetHover = 0;
    float XOffsetPress = 0, YOffsetPress = 0;

    void OnPointerEnter() override;
    void OnPointerExit() override { OnDeselect(); }
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    // The assigned button, or else the one on this object; one of the two has to exist.
    Button& OwnButton() const;
    Routine Dip();
    void SetHoverOffset(bool applied) { SetOffset(_isHoverOffset, applied, {XOffsetHover, YOffsetHover}); }
    void SetPressOffset(bool applied) { SetOffset(_isPressOffset, applied, {XOffsetPress, YOffsetPress}); }
    void SetOffset(bool& isApplied, bool applied, Vec2 offset);

    Ref<Button> _button;
    // Each flag tells whether its offset is part of the local position right now. Only SetOffset
    // may change them, together with the position.
    bool _isHoverOffset = false;
    bool _isPressOffset = false;
};

}  // namespace NubbinUI
