#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace Battle {

/// The area over the board that passes presses and drags on to the orb being aimed. It needs a graphic to be hit.
class PlayfieldMouseDetector : public Component, public PressListener, public DragListener {
public:
    static inline Event<> OnMouseClicked;
    static inline Event<> OnMouseDragged;
    static inline Event<> OnMouseUp;

    /// Raised when the detector becomes active or inactive.
    Event<> OnPlayfieldMouseDetectorToggled;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override { Relay(OnMouseClicked); }
    void OnDrag(const PointerEvent&) override { Relay(OnMouseDragged); }
    void OnPointerUp(const PointerEvent&) override { Relay(OnMouseUp); }

    void Relay(const Event<>& event) const;
    Routine TakeFocusAtEndOfFrame(bool hasFocus);
    void StartDiscardBlock() { _discardBlock = true; }
    void EndDiscardBlock() { _discardBlock = false; }
    void DisableSelf() { Object().SetActive(false); }

    bool _isInFocus = true;
    bool _discardBlock = false;
    float _discardBlockTimer = 0;
};

}  // namespace Battle
