#pragma once

#include "platform/content/Call.h"
#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace NubbinUI {
namespace UIUtils {

/// Tells when the pointer goes down on its button and comes up again, while the button is interactable.
class ButtonDownUpHandler : public Component, public PressListener {
public:
    static void Describe(Fields<ButtonDownUpHandler>& fields);

    BoundEvent<> onPointerDown, onPointerUp;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

/// A part of a button that sinks while the nearest `ButtonDownUpHandler` is pressed.
class PressReaction : public Component {
public:
    void Press() { SetPressed(true); }
    void Depress() { SetPressed(false); }

private:
    void OnCreated() override;
    void OnDeactivated() override { Depress(); }

    void SetPressed(bool pressed);
    /// 1 lifts the part and -1 sinks it.
    virtual void Shift(float direction) = 0;

    bool _pressed = false;
};

/// Sinks by a fixed distance in the world.
class RectTransformReactToButtonPressDepress : public PressReaction {
    void Shift(float direction) override;
};

}  // namespace UIUtils

/// A label that sinks with its button's face.
class TextReactToButtonPressDepress : public UIUtils::PressReaction {
public:
    static void Describe(Fields<TextReactToButtonPressDepress>& fields);

    float yAmount = 5;

private:
    void Shift(float direction) override;
};

/// A picture that rises and sinks at the calls of its button's `InterfaceEvents`.
class ImageReactToButtonPressDepress : public Component {
public:
    static void Describe(Fields<ImageReactToButtonPressDepress>& fields);

private:
    void Rise();
    void Sink();
};

}  // namespace NubbinUI
