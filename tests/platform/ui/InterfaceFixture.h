#pragma once

#include "platform/input/VirtualInput.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "support/GameTest.h"

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return Math::Distance(arg, Vec2(x, y)) < 0.01f;
}

/// A camera away from the origin, an event system, and ways to put things on a screen canvas and press them.
class InterfaceFixture : public GameTest {
protected:
    explicit InterfaceFixture(ApplicationOptions options = Headless()) : GameTest(std::move(options)) {
        camera = Place("Camera: { position: [0, 2], components: { Camera: {}, EventSystem: {} } }");
    }

    /// Shows the children, written as the inside of a map in braces, on a new screen canvas.
    void Show(const std::string& children) {
        canvas = Place("Screen: { base: ScreenCanvas, children: {" + children + "} }");
        Step();
    }

    Ref<SceneObject> Named(std::string_view name) const { return canvas->FindDescendant(name); }
    template <class T>
    Ref<T> The(std::string_view name) const {
        return Named(name)->Get<T>();
    }
    Bounds AreaOf(std::string_view name) const { return Interface::ScreenArea(*The<RectTransform>(name)); }
    Vec2 CenterOf(std::string_view name) const { return AreaOf(name).Center(); }

    /// Lets all queued input arrive, and the frame after it pass.
    void Settle() {
        StepUntil([] { return !VirtualInput::IsBusy(); });
        Step(2);
    }

    void Click(Vec2 point) {
        VirtualInput::Click(point);
        Settle();
    }

    void Press(Key key) {
        VirtualInput::TapKey(key);
        Settle();
    }

    /// Rests before it lifts, so that nothing glides on.
    void DragFinger(Vec2 from, Vec2 to) {
        VirtualInput::FingerDown(from);
        Step();
        VirtualInput::MoveFinger(to);
        Advance(0.5f);
        VirtualInput::FingerUp(to);
        Settle();
    }

    Ref<SceneObject> camera;
    Ref<SceneObject> canvas;
};
