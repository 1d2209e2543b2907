/*
 * Scrolls by changing the content's anchored position, with drag, wheel, scrollbar and glide all
 * passing through the clamp in ScrollTo. The offset is read back from the transforms each time and
 * not stored, so moves made elsewhere are picked up. Late in the frame pending layout is applied
 * first, then the glide and the clamp, then the announcement, which thus reports the final place.
 */
#include "platform/ui/ScrollView.h"

#include "platform/content/Fields.h"
#include "platform/core/Time.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"

namespace {

/// The share of a flick's speed that is left after a second.
constexpr float GLIDE = 0.02f;
/// In units a second.
constexpr float RESTING_SPEED = 4;
/// How quickly the measured speed follows the finger, as a share in each frame.
constexpr float SPEED_RESPONSE = 0.4f;
// Smaller corrections are dropped, so rounding in the measured offset does not keep nudging
// content at rest.
constexpr float LEAST_SCROLL = 1e-3f;
constexpr float SMALLEST_HANDLE = 0.15f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("scrollbar", &ScrollView::scrollbar)
        .Add("wheelStep", &ScrollView::wheelStep)
        .Add("onScrolled", &ScrollView::onScrolled)
        .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition);
}
REGISTER_TYPE(ScrollView);

float ScrollView::VerticalPosition() const { return 1 - Math::InverseLerp(0, HiddenHeight(), Scrolled()); }

void ScrollView::SetVerticalPosition(float position) {
    // The hidden height depends on the content's size, so waiting layout changes must be applied
    // before the position is turned into a distance.
    LayoutRule::ApplyPending();
    _speed = 0;
    ScrollTo((1 - position) * HiddenHeight());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _dragging = true;
    _dragHeight = HeightOf(event);
    _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float height = HeightOf(event);
    // The height is taken in the viewport's space, which does not move with the content. Measured
    // against the content, each scroll would shift the next reading.
    const float rise = height - std::exchange(_dragHeight, height);
    _draggedThisFrame += rise;
    ScrollTo(Scrolled() + rise);
}

void ScrollView::OnDragEnd(const PointerEvent&) { _dragging = false; }

void ScrollView::OnWheel(float notches) {
    _speed = 0;
    ScrollTo(Scrolled() - notches * wheelStep);
}

void ScrollView::OnActivated() {
    _dragging = false;
    _speed = 0;
    // Makes the next late update announce even if nothing has changed.
    _announced.reset();
    if (scrollbar) Listen(scrollbar->onValueChanged, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnLateUpdate() {
    LayoutRule::ApplyPending();
    Coast();
    Announce();
}

// Needs `content` to be set and to have a parent.
RectTransform& ScrollView::Viewport() const { return RectTransform::Of(*content->Object().Parent()); }

float ScrollView::HiddenHeight() const { return std::max(content->Height() - Viewport().Height(), 0.0f); }

/// How far the content's top edge lies above the viewport's.
float ScrollView::Scrolled() const {
    return content->Object().LocalPosition().y + content->Area().max.y - Viewport().Area().max.y;
}

void ScrollView::ScrollTo(float distance) {
    const float rise = Math::Clamp(distance, 0.0f, HiddenHeight()) - Scrolled();
    if (std::abs(rise) >= LEAST_SCROLL) content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, rise));
}

float ScrollView::HeightOf(const PointerEvent& event) const {
    return Viewport().Object().ToWorld().Inverse().Point(event.worldPosition).y;
}

/// Measures the speed of a drag, or glides on after one. Either way the content ends up in range.
void ScrollView::Coast() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    if (_dragging && seconds > 0) {
        // Dragging 10 units in each 0.02 second frame is 500 a second; from rest the measure goes
        // to 200, then 320. Holding still before letting go lets it sink again, so the glide is
        // short.
        _speed = Math::Mix(_speed, dragged / seconds, SPEED_RESPONSE);
    } else {
        // The power makes the slowing independent of the frame rate: half a second leaves about 14
        // percent, in however many steps.
        _speed = std::abs(_speed) < RESTING_SPEED ? 0 : _speed * std::pow(GLIDE, seconds);
    }
    ScrollTo(Scrolled() + (_dragging ? 0 : _speed * seconds));
}

void ScrollView::Announce() {
    const float position = VerticalPosition();
    const float hidden = HiddenHeight();
    if (_announced == Vec2(position, hidden)) return;
    _announced = Vec2(position, hidden);

    if (scrollbar) {
        scrollbar->Object().SetActive(hidden > 0);
        // Content 1000 high in a viewport of 250 hides 750 and gives a handle of 0.25. At 5000 it
        // would be 0.05 and is raised to the smallest size.
        if (hidden > 0) scrollbar->SetHandleSize(std::max(1 - hidden / content->Height(), SMALLEST_HANDLE));
        // Raising `onValueChanged` here would call SetVerticalPosition, which sets the speed to 0
        // and would end a glide.
        scrollbar->SetValueSilently(position);
    }
    onScrolled(position);
}
