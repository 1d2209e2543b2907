#pragma once

#include "platform/content/Call.h"
#include "platform/ui/Selectable.h"

class Graphic;

/// Lets at most one of the toggles that name it be on. They lie in one tree.
class ToggleGroup final : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// Whether the player can switch off the one that is on.
    bool allowNone = false;
};

/// A switch that a click or a submit flips.
class Toggle : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    /// Also raised by `SetOn`. In a group, the toggle that goes off tells first.
    BoundEvent<bool> onValueChanged;
    Ref<ToggleGroup> group;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEvent&) override { Flip(); }
    void OnSubmit() override { Flip(); }

protected:
    void OnActivated() override;

private:
    void Flip();
    void Set(bool on, bool notify);
    void ShowState();
    std::vector<Ref<Toggle>> OthersInGroup() const;

    bool _isOn = false;
    Ref<Graphic> _onGraphic;
    Ref<Graphic> _offGraphic;
};
