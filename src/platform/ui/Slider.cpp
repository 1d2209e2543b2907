/*
 * Converts between a value in a range and a place along a track, in both directions. ShowValue
 * writes the place into the anchors of fill and handle, and FractionAt reads one back from a
 * pointer position. Set rounds, clamps and stores a value, then redraws before it notifies.
 * Activation, a new range and a new handle size redraw on their own, since they can move the
 * handle while the value stays.
 */
#include "platform/ui/Slider.h"

#include "platform/content/Fields.h"

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Selectable>()
        .Add("value", &Slider::_value)
        .Add("minimum", &Slider::_minimum)
        .Add("maximum", &Slider::_maximum)
        .Add("wholeNumbers", &Slider::_wholeNumbers)
        .Add("direction", &Slider::_direction)
        .Add("fill", &Slider::_fill)
        .Add("handle", &Slider::_handle)
        .Add("keyStep", &Slider::keyStep)
        .Add("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}
REGISTER_TYPE(Slider);
REGISTER_TYPE(Scrollbar);

void Slider::SetRange(float minimum, float maximum) {
    _minimum = minimum;
    _maximum = maximum;
    SetValue(_value);
    // Needed even when the value is kept: 5 lies at 0.5 in a range of 0 to 10, but at 0.25 in one
    // of 0 to 20.
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = _handle && _handle->ContainsWorldPoint(event.worldPosition);
    // Keeps the handle from jumping to the pointer. Taken at 0.52 while the value is at 0.5, the
    // grip is -0.02, and dragging to 0.62 gives 0.6. A press beside the handle has no grip and
    // moves the value there at once.
    _grip = onHandle ? Fraction() - FractionAt(event.worldPosition) : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(Math::Lerp(_minimum, _maximum, FractionAt(event.worldPosition) + _grip));
}

void Slider::OnMove(MoveDirection direction) {
    const bool sideways = direction == MoveDirection::LEFT || direction == MoveDirection::RIGHT;
    // Moves across the track, and all moves while not interactable, go on to a neighbour instead.
    if (sideways != (TrackAxis() == X_AXIS) || !IsInteractable()) {
        Selectable::OnMove(direction);
    } else if (keyStep > 0) {
        const bool towardHigh = direction == MoveDirection::RIGHT || direction == MoveDirection::UP;
        // With whole numbers from 0 to 5, a key step of 0.1 would be 0.5, which rounds back to 0
        // from there; at least 1 makes the key count.
        const float step = std::max(keyStep * (_maximum - _minimum), _wholeNumbers ? 1.0f : 0.0f);
        // On a track that runs backward the signs swap, so the handle still moves the way of the
        // key.
        SetValue(_value + (towardHigh != RunsBackward() ? step : -step));
    }
}

void Slider::OnActivated() {
    Selectable::OnActivated();
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = TrackAxis();
    const float place = RunsBackward() ? 1 - Fraction() : Fraction();
    if (_fill) {
        Anchors anchors = Anchors::Fill();
        (RunsBackward() ? anchors.min : anchors.max)[axis] = place;
        _fill->SetAnchors(anchors);
    }
    if (_handle) {
        Anchors anchors = _handle->GetAnchors();
        // The handle's start covers just the part of the track that its own share leaves free.
        // With a share of 0.2, a place of 0.5 spans 0.4 to 0.6, and 1 spans 0.8 to 1.
        anchors.min[axis] = place * (1 - _handleShare);
        anchors.max[axis] = anchors.min[axis] + _handleShare;
        _handle->SetAnchors(anchors);
    }
}

void Slider::Set(float value, bool notify) {
    // Clamping comes last, so rounding cannot carry the value out of the range.
    value = Math::Clamp(_wholeNumbers ? std::nearbyint(value) : value, _minimum, _maximum);
    if (value == _value) return;
    _value = value;
    ShowValue();
    if (notify) onValueChanged(value);
}

int Slider::TrackAxis() const {
    return _direction == Direction::RIGHT || _direction == Direction::LEFT ? X_AXIS : Y_AXIS;
}

bool Slider::RunsBackward() const { return _direction == Direction::LEFT || _direction == Direction::DOWN; }

/// The fraction that would put the middle of the handle at the point. It runs past 0 and 1 beyond the track's ends.
float Slider::FractionAt(Vec2 worldPoint) const {
    const auto mover = _handle ? _handle : _fill;
    const RectTransform& track = mover && mover->ParentRect() ? *mover->ParentRect() : Rect();
    const int axis = TrackAxis();
    const float length = track.Size()[axis];
    const float travel = length * (1 - _handleShare);
    // With no room to travel, the current fraction is returned, which avoids a division by zero
    // and leaves the value as it is.
    if (travel <= 0) return Fraction();

    const float fromStart = (track.Object().ToWorld().Inverse().Point(worldPoint) - track.Area().min)[axis];
    // On a track of 200 with a share of 0.2 the travel is 160, and a point 100 from the start
    // gives (100 - 20) / 160 = 0.5.
    const float place = (fromStart - length * _handleShare / 2) / travel;
    return RunsBackward() ? 1 - place : place;
}

void Scrollbar::SetHandleSize(float share) {
    _handleShare = Math::Clamp01(share);
    ShowValue();
}
