#pragma once

#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"

/// Where the keys and the pad lead from a selectable.
struct Navigation {
    enum class Mode {
        /// To the linked neighbour where there is one, else to the nearest control that the player can see.
        NEAREST,
        /// The same, but only left and right are searched.
        HORIZONTAL,
        /// The same, but only up and down are searched.
        VERTICAL,
        /// To linked neighbours only.
        EXPLICIT,
        /// Never reached by searching, and not selected by a press: for buttons that have a key of their own.
        NONE
    };

    static void Describe(Fields<Navigation>& fields);

    Mode mode = Mode::NEAREST;
    Ref<class Selectable> left, right, up, down;
};

/// A control that the pointer can press and the keys and pad can reach. It needs a graphic on or below its object.
///
/// Its feedback is added as it is drawn, and never touches the object's scale or colours: it brightens under the mouse,
/// gives when pressed, greys out when not `interactable`, and wears a ring while selected with keys or pad.
class Selectable : public Component, public HoverListener, public PressListener, public CommandListener {
public:
    /// How the control and all below it are drawn in this frame.
    struct Look {
        float scale = 1;
        float shine = 0;
        bool greyed = false;
        bool ringed = false;
    };

    static void Describe(Fields<Selectable>& fields);

    /// When false the control is seen and stops the pointer, but does nothing. A disabled one hears nothing at all.
    bool interactable = true;
    Navigation navigation;
    /// Whether it brightens, gives and greys out.
    bool feedback = true;
    bool focusRing = true;

    /// `interactable`, and so are the groups around it.
    bool IsInteractable() const;
    /// Active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    void SetInteractable(bool value) { interactable = value; }
    bool IsSelected() const;
    /// Makes this the selection of the current event system.
    void Select();
    /// Where a move in that direction leads; none when nowhere.
    Ref<Selectable> Neighbor(MoveDirection direction) const;

    RectTransform& Rect() const { return RectTransform::Of(Object()); }
    Look CurrentLook() const;

    void OnPointerEnter() override { _hovered = true; }
    void OnPointerExit() override { _hovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

protected:
    /// An override calls these too.
    void OnActivated() override;
    void OnDeactivated() override;

    /// Dips and springs back, as for a press by key.
    void Give();
    /// How far the control shrinks when pressed.
    virtual float PressDepth() const { return 0.06f; }

private:
    Ref<Selectable> Nearest(Vec2 heading) const;

    bool _hovered = false;
    bool _held = false;
    std::optional<double> _releasedAt;
};
