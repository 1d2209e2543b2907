/*
 * Drives scroll views by themselves, from the current selection or from a slider. Vertical
 * positions run from 1 at the top to 0 at the bottom. ScrollBarContentScroller and AutoScrollRect
 * poll the selection each update and shift the content through BringIntoView, while
 * EnsureGridItemIsVisible polls it too but glides the normalized position with a tween.
 * AutoScroll, ScrollOnSelect and ScrollbarSlider act on callbacks instead.
 */
#include "hud/widgets/Scrolling.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace {

constexpr float TOP = 1;
constexpr float BOTTOM = 0;
constexpr float GLIDE_TIME = 0.35f;

Ref<Tween> Glide(Ref<ScrollView> view, float position, float seconds) {
    return Tweens::Value(view, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, position, seconds);
}

/// How far below the top of its list an entry is anchored.
float DepthOf(const RectTransform& entry) { return std::abs(entry.AnchoredPosition().y); }

/// Moves the content so that the entry shows with `margin` to spare, if it is out of sight.
void BringIntoView(const RectTransform& entry, RectTransform& content, float viewHeight, float margin) {
    // The content's y grows as it moves up, so it equals the depth at which the view's top edge
    // lies. Entry depths can be compared with it directly.
    const float top = DepthOf(entry);
    const float bottom = top + entry.Height();
    Vec2 position = content.AnchoredPosition();
    if (bottom > position.y + viewHeight) {
        // Puts the entry's bottom edge `margin` above the view's. In a view 300 high with the
        // content at 0, an entry from 320 to 360 and a margin of 0 give 60.
        position.y = bottom - viewHeight + margin;
    } else if (position.y > top) {
        // Puts the entry's top edge `margin` below the view's. With the content at 100, an entry
        // at depth 80 and a margin of 0 give 80.
        position.y = top - margin;
    }
    content.SetAnchoredPosition(position);
}

/// The selection, if the keys or the pad have just moved it to something below `list`.
Ref<SceneObject> NewlySelectedIn(const SceneObject& list, Ref<SceneObject>& previous) {
    const auto selected = Selection::Current();
    // Records the selection before the other tests, so that one made with the pointer is used up
    // here and causes no late scroll when the player turns to the keys or the pad.
    const bool changed = std::exchange(previous, selected) != selected;
    // The list itself is ruled out explicitly, as only something below it has a place to scroll
    // to.
    const bool inList = selected && selected != &list && selected->IsWithin(list);
    return changed && inList && !UI::ControllerInputManager::IsPointerBased() ? selected : nullptr;
}

}  // namespace

void AutoScroll::Describe(Fields<AutoScroll>& fields) {
    fields.Add("heightRect", &AutoScroll::heightRect)
        .Add("startDelay", &AutoScroll::startDelay)
        .Add("scrollSpeed", &AutoScroll::scrollSpeed)
        .Method("StopTween", &AutoScroll::StopTween);
}
REGISTER_TYPE(AutoScroll);

void AutoScroll::OnActivated() {
    const auto view = Get<ScrollView>();
    // Starts over on every activation, since deactivation stops the tween wherever it has got to.
    view->SetVerticalPosition(TOP);
    // A heightRect 600 high at a scrollSpeed of 10 takes 60 seconds; without heightRect the same
    // 10 means 10 seconds. A larger value thus speeds up the first case and slows down the second.
    const float duration = heightRect ? heightRect->Height() / scrollSpeed : scrollSpeed;
    // Linear easing keeps the pace even over the whole way.
    _sequence = Glide(view, BOTTOM, duration)->Eased(Ease::Linear)->Delayed(startDelay);
}

void AutoScroll::StopTween() { Tweens::Stop(_sequence); }

void ScrollBarContentScroller::Describe(Fields<ScrollBarContentScroller>& fields) {
    using Self = ScrollBarContentScroller;
    fields.Add("ContentPanel", &Self::ContentPanel)
        .Add("ScrollRectTransform", &Self::ScrollRectTransform)
        .Add("_scrollbar", &Self::_scrollbar);
}
REGISTER_TYPE(ScrollBarContentScroller);

void ScrollBarContentScroller::OnActivated() {
    // Searches only when no scrollbar was assigned, and finds one even if it is switched off at
    // the moment.
    if (!_scrollbar) _scrollbar = GetInChildren<Scrollbar>(Search::INCLUDE_INACTIVE);
    _scrollbar->SetValue(TOP);
}

void ScrollBarContentScroller::OnUpdate() {
    if (const auto entry = NewlySelectedIn(Object(), _prevSelected)) {
        // With no margin the entry ends flush with the edge it was beyond.
        BringIntoView(RectTransform::Of(*entry), *ContentPanel, ScrollRectTransform->Height(), 0);
    }
}

namespace UI {

void ScrollOnSelect::Describe(Fields<ScrollOnSelect>& fields) {
    fields.Add("ScrollValue", &ScrollOnSelect::ScrollValue);
}
REGISTER_TYPE(ScrollOnSelect);

void ScrollOnSelect::OnSelect() {
    // Any other primary input leaves the view where it is. This is a narrower test than the
    // IsPointerBased check used for lists.
    if (ControllerInputManager::primaryInputType != InputType::Controller) return;
    GetInParents<ScrollView>()->SetVerticalPosition(static_cast<float>(ScrollValue));
}

namespace ControllerSupport {

void EnsureGridItemIsVisible::Describe(Fields<EnsureGridItemIsVisible>& fields) {
    fields.Add("UseUnscaledTime", &EnsureGridItemIsVisible::UseUnscaledTime);
}
REGISTER_TYPE(EnsureGridItemIsVisible);

void EnsureGridItemIsVisible::OnActivated() {
    _scrollRect = GetInParents<ScrollView>();
    _scrollRect->SetVerticalPosition(TOP);
}

void EnsureGridItemIsVisible::OnUpdate() {
    const auto item = NewlySelectedIn(Object(), _prevSelected);
    if (!item) return;
    // Ends a glide still under way, so that two of them don't pull the view to different places.
    Tweens::Stop(_scrollRect);
    const auto glide = Glide(_scrollRect, PositionShowing(*item), GLIDE_TIME);
    if (UseUnscaledTime) glide->Unscaled();
}

// Turns the item's depth into a normalized position. Items within one item height of either end
// snap to that end, so the first and last rows show in full. In a grid 1000 high with items of
// 100, depths up to 100 give 1, depths from 900 give 0, and 400 gives 1 - 0.4 = 0.6.
float EnsureGridItemIsVisible::PositionShowing(SceneObject& item) const {
    const RectTransform& rect = RectTransform::Of(item);
    const float depth = DepthOf(rect);
    const float gridHeight = RectTransform::Of(Object()).Height();
    if (depth <= rect.Height()) return TOP;
    if (depth >= gridHeight - rect.Height()) return BOTTOM;
    return 1 - depth / gridHeight;
}

}  // namespace ControllerSupport
}  // namespace UI

namespace NubbinUI::UIUtils {

void AutoScrollRect::Describe(Fields<AutoScrollRect>& fields) {
    fields.Add("m_templateScrollRect", &AutoScrollRect::_scrollRect);
}
REGISTER_TYPE(AutoScrollRect);

void AutoScrollRect::OnUpdate() { UpdateScrollToSelected(*_scrollRect->content, _scrollRect->Rect()); }

void AutoScrollRect::UpdateScrollToSelected(RectTransform& content, const RectTransform& view) {
    const auto selected = Selection::Current();
    // Only direct children of the content count. Other selections return before _lastSelected is
    // updated, so coming back to the same entry from elsewhere does not scroll again.
    if (!selected || selected->Parent() != &content.Object() || selected == _lastSelected) return;
    const RectTransform& entry = RectTransform::Of(*selected);
    // The entry's own height as margin leaves room for a neighbour of equal size. In a view 300
    // high, an entry from 320 to 360 moves the content to 100, which shows depths 100 to 400.
    BringIntoView(entry, content, view.Height(), entry.Height());
    _lastSelected = selected;
}

void ScrollbarSlider::Describe(Fields<ScrollbarSlider>& fields) {
    using Self = ScrollbarSlider;
    fields.Add("scrollRect", &Self::scrollRect)
        .Add("slider", &Self::slider)
        .Add("content", &Self::content)
        .Add("scrollRectContainer", &Self::scrollRectContainer);
}
REGISTER_TYPE(ScrollbarSlider);

void ScrollbarSlider::OnActivated() {
    Listen(slider->onValueChanged, &ScrollbarSlider::UpdateScrollPosition);
    Listen(scrollRect->onScrolled, &ScrollbarSlider::UpdateSliderValue);
}

// The two scales run opposite ways: a slider at 0 is the top, where the scroll position is 1.
void ScrollbarSlider::UpdateScrollPosition(float sliderValue) { scrollRect->SetVerticalPosition(1 - sliderValue); }

void ScrollbarSlider::UpdateSliderValue(float scrollPosition) {
    slider->Object().SetActive(content->Height() >= scrollRectContainer->Height());
    // Set silently, because onValueChanged would call UpdateScrollPosition and send the change
    // back to the view that reported it.
    slider->SetValueSilently(1 - scrollPosition);
}

void ScrollbarResetSizeOnChange::Describe(Fields<ScrollbarResetSizeOnChange>& fields) {
    fields.Method("ResetSizeToZero", &ScrollbarResetSizeOnChange::ResetSizeToZero);
}
REGISTER_TYPE(ScrollbarResetSizeOnChange);

// Acts once per call. Nothing here listens for changes, so the caller has to repeat it after each
// one that resizes the handle.
void ScrollbarResetSizeOnChange::ResetSizeToZero() { Get<Scrollbar>()->SetHandleSize(0); }

}  // namespace NubbinUI::UIUtils
