#pragma once

#include "platform/content/Call.h"
#include "platform/ui/Selectable.h"

/// A value between two limits, set by pressing, dragging or the keys. With `interactable` and `feedback` off and no
/// handle it is a plain bar. The fill and the handle move within their parents' rectangles.
class Slider : public Selectable, public DragListener {
public:
    enum class Direction { RIGHT, LEFT, UP, DOWN };

    static void Describe(Fields<Slider>& fields);

    /// Also raised by `SetValue`.
    BoundEvent<float> onValueChanged;
    /// The share of the range for one push of a key or stick. 0 leaves the pushes to another component.
    float keyStep = 0.05f;

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueSilently(float value) { Set(value, false); }
    float Minimum() const { return _minimum; }
    float Maximum() const { return _maximum; }
    /// Notifies if the value has to move to stay inside.
    void SetRange(float minimum, float maximum);
    /// From 0 at the minimum to 1 at the maximum.
    float Fraction() const { return Math::InverseLerp(_minimum, _maximum, _value); }

    Ref<RectTransform> Fill() const { return _fill; }
    Ref<RectTransform> Handle() const { return _handle; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

protected:
    void OnActivated() override;
    float PressDepth() const override { return 0; }
    void ShowValue();

    /// The share of the track that the handle covers; at 0 it keeps its own size.
    float _handleShare = 0;

private:
    void Set(float value, bool notify);
    int TrackAxis() const;
    bool RunsBackward() const;
    float FractionAt(Vec2 worldPoint) const;

    float _value = 0;
    float _minimum = 0;
    float _maximum = 1;
    bool _wholeNumbers = false;
    /// The way in which the value grows.
    Direction _direction = Direction::RIGHT;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    /// Keeps the handle from jumping when it is taken off centre.
    float _grip = 0;
};

/// The slider of a scroll view: its handle shows how much of the content is in sight, and 1 is the top.
class Scrollbar final : public Slider {
public:
    float HandleSize() const { return _handleShare; }
    void SetHandleSize(float share);
};
