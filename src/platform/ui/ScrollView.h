#pragma once

#include "platform/content/Call.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"

class Scrollbar;

/// Moves tall content up and down behind a viewport, which is the content's parent, by drag, wheel or scrollbar. The
/// content may also be moved directly, by its anchored position; it is kept in range late in each frame.
class ScrollView final : public Component, public DragListener, public WheelListener {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<RectTransform> content;
    /// Optional. It is hidden while all of the content is in sight.
    Ref<Scrollbar> scrollbar;
    /// Units for one notch of the wheel.
    float wheelStep = 64;
    /// Gives the position, late in a frame in which it or the content's height has changed, and after each activation.
    BoundEvent<float> onScrolled;

    RectTransform& Rect() const { return RectTransform::Of(Object()); }
    /// 1 at the top and 0 at the bottom; 1 when there is nothing to scroll.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnActivated() override;
    void OnLateUpdate() override;

    RectTransform& Viewport() const;
    float HiddenHeight() const;
    float Scrolled() const;
    void ScrollTo(float distance);
    float HeightOf(const PointerEvent& event) const;
    void Coast();
    void Announce();

    bool _dragging = false;
    float _dragHeight = 0;
    float _draggedThisFrame = 0;
    /// Units a second, left over from a drag.
    float _speed = 0;
    /// The position and hidden height last announced.
    std::optional<Vec2> _announced;
};
