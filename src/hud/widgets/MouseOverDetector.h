#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace NubbinUI {

/// Tells when the pointer comes over its object's collider, and when it leaves.
class MouseOverDetector : public Component, public ColliderPointerListener {
public:
    Event<Ref<SceneObject>> OnMouseEntered, OnMouseExited;
    bool mouseEnteredCalled = false;

    void OnColliderPointerStay() override;
    void OnColliderPointerExit() override;
};

namespace UIUtils {

/// Tells when the pointer comes over its interface element, and when it leaves.
class MouseOverDetectorPointerHandler : public Component, public HoverListener {
public:
    Event<Ref<SceneObject>> OnPointerEntered, OnPointerExited;
    /// Silences both events.
    bool pointerEnteredCalled = false;

    void OnPointerEnter() override;
    void OnPointerExit() override;
};

}  // namespace UIUtils
}  // namespace NubbinUI
