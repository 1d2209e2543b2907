#pragma once

#include "platform/content/Call.h"
#include "platform/core/ClassWide.h"
#include "platform/ui/Listeners.h"

class Selectable;

/// Clicks a control when an input action goes down.
class ButtonKeyTrigger : public Component {
public:
    static void Describe(Fields<ButtonKeyTrigger>& fields);

    /// Turns all triggers on or off.
    static inline bool& Monitoring = ClassWide(true);

    std::string action;
    /// Any button does, not only the action's.
    bool anyButton = false;
    /// Avoids a second click when the same key also submits the selected control.
    bool skipWhileSubmitted = true;

protected:
    /// The authored target, else the control on this object.
    Ref<Selectable> Target() const;
    bool IsBeingSubmitted() const;
    void ClickTarget() const;

private:
    void OnUpdate() override;

    /// One press clicks one control, even when closing its window uncovers another trigger.
    static inline std::int64_t& _lastClickFrame = ClassWide<std::int64_t>(-1);
    Ref<Selectable> _target;
};

/// Lets content bind calls to the pointer and selection notices of its object.
class InterfaceEvents final : public Component, public HoverListener, public PressListener, public SelectionListener {
public:
    static void Describe(Fields<InterfaceEvents>& fields);

    BoundEvent<> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onClick, onSelect, onDeselect;

    void OnPointerEnter() override { onPointerEnter(); }
    void OnPointerExit() override { onPointerExit(); }
    void OnPointerDown(const PointerEvent&) override { onPointerDown(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp(); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }
    void OnSelect() override { onSelect(); }
    void OnDeselect() override { onDeselect(); }
};
