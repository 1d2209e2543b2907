#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class RectTransform;
class ScrollView;
class Scrollbar;
class Slider;
class Tween;

/// Rolls its scroll view from top to bottom, as credits do, until the player drags it.
class AutoScroll : public Component, public DragListener {
public:
    static void Describe(Fields<AutoScroll>& fields);

    /// With it `scrollSpeed` is in units a second; without, it is the seconds that the whole way takes.
    Ref<RectTransform> heightRect;
    float startDelay = 2;
    float scrollSpeed = 10;

    void StopTween();
    void OnDragBegin(const PointerEvent&) override { StopTween(); }

private:
    void OnActivated() override;
    void OnDeactivated() override { StopTween(); }

    Ref<Tween> _sequence;
};

/// Scrolls just far enough to show the element that the keys or the pad select below it.
class ScrollBarContentScroller : public Component {
public:
    static void Describe(Fields<ScrollBarContentScroller>& fields);

    Ref<RectTransform> ContentPanel, ScrollRectTransform;

private:
    void OnActivated() override;
    void OnUpdate() override;

    Ref<Scrollbar> _scrollbar;
    Ref<SceneObject> _prevSelected;
};

namespace UI {

/// Scrolls the enclosing view to one end when the pad selects its object.
class ScrollOnSelect : public Component, public SelectionListener {
public:
    static void Describe(Fields<ScrollOnSelect>& fields);

    /// 1 is the top.
    int ScrollValue = 0;

    void OnSelect() override;
};

namespace ControllerSupport {

/// Glides the enclosing view to the item of its grid that the keys or the pad select.
class EnsureGridItemIsVisible : public Component {
public:
    static void Describe(Fields<EnsureGridItemIsVisible>& fields);

    bool UseUnscaledTime = false;

private:
    void OnActivated() override;
    void OnUpdate() override;

    float PositionShowing(SceneObject& item) const;

    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _prevSelected;
};

}  // namespace ControllerSupport
}  // namespace UI

namespace NubbinUI::UIUtils {

/// Keeps the selected entry of a list in sight with one more beyond it, whatever the device.
class AutoScrollRect : public Component {
public:
    static void Describe(Fields<AutoScrollRect>& fields);

    void UpdateScrollToSelected(RectTransform& content, const RectTransform& view);

private:
    void OnUpdate() override;

    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _lastSelected;
};

/// Ties a plain slider to a scroll view, and hides it while there is nothing to scroll.
class ScrollbarSlider : public Component {
public:
    static void Describe(Fields<ScrollbarSlider>& fields);

    Ref<ScrollView> scrollRect;
    Ref<Slider> slider;
    Ref<RectTransform> content, scrollRectContainer;

    void UpdateScrollPosition(float sliderValue);
    void UpdateSliderValue(float scrollPosition);

private:
    void OnActivated() override;
};

/// Keeps the handle of its scrollbar at its drawn size.
class ScrollbarResetSizeOnChange : public Component {
public:
    static void Describe(Fields<ScrollbarResetSizeOnChange>& fields);

    void ResetSizeToZero();
};

}  // namespace NubbinUI::UIUtils
