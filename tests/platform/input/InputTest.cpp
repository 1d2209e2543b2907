/*
 * Drives the input system with simulated devices and checks what the game sees frame by frame.
 * VirtualInput only queues or sets the state of keys, pads, mouse and fingers; the tests then call
 * Step, and the queries of Input describe that frame. Trace joins the two, turning several frames
 * of one action into a short string.
 */
#include "platform/input/Input.h"

#include "common/InputAction.h"
#include "platform/input/InputBindings.h"
#include "platform/input/VirtualInput.h"
#include "support/GameTest.h"

namespace {

class InputTest : public GameTest {
protected:
    /// One letter for each frame: Pressed, Held, Released or a dot.
    std::string Trace(ActionKey action, int frames) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            Step();
            // The press is asked for before the hold, so that the frame in which a control goes
            // down reads P and not H.
            trace += Input::WasPressed(action)    ? 'P'
                     : Input::IsHeld(action)      ? 'H'
                     : Input::WasReleased(action) ? 'R'
                                                  : '.';
        }
        return trace;
    }
};

TEST_F(InputTest, QuickTapsAreEachSeenDownAndThenUp) {
    for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Pad, InputDevice::Pointer}) {
        // Both taps arrive before any frame runs. Each must still get a frame down and a frame up,
        // so four frames are used and the last two are idle.
        VirtualInput::TapAction("Back", device);
        VirtualInput::TapAction("Back", device);
        EXPECT_EQ(Trace(InputAction::Back, 6), "PRPR..");
        EXPECT_EQ(Input::LastDevice(), device);
    }
    VirtualInput::TapAction("Speedup", InputDevice::Pad);
    EXPECT_EQ(Trace("Speedup", 3), "PR.") << "a trigger serves as a button";
}

TEST_F(InputTest, AnActionIsHeldUntilItsLastControlIsLetGoOrItsPadIsPulledOut) {
    VirtualInput::SetKey(Key::Space, true);
    EXPECT_EQ(Trace("Confirm", 3), "PHH");
    VirtualInput::SetPadButton(PadButton::A, true);
    // The pad button goes down before the key is let go, so the action passes from one control to
    // the other with neither a release nor a second press.
    VirtualInput::SetKey(Key::Space, false);
    EXPECT_EQ(Trace("Confirm", 2), "HH");
    // The button was not let go, so pulling out the pad has to release it. The later tap then
    // starts as a new press.
    VirtualInput::UnplugPad();
    EXPECT_EQ(Trace("Confirm", 2), "R.");
    VirtualInput::TapPadButton(PadButton::A);
    EXPECT_EQ(Trace("Confirm", 3), "PR.") << "a pad that comes back is heard afresh";
}

TEST_F(InputTest, AxesRestAtExactlyZeroAndPointUp) {
    // Inside the dead zone, so the axis is exactly 0 and not merely small.
    VirtualInput::SetPadAxis(PadAxis::LeftY, 0.2f);
    Step();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_EQ(Input::LastDevice(), InputDevice::None) << "drift is no use of the pad";

    VirtualInput::SetPadAxis(PadAxis::LeftY, 1);
    VirtualInput::SetKey(Key::Left, true);
    Step();
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    // The value of the frame before; it catches up once the key has been held for further frames.
    EXPECT_EQ(Input::PreviousAxis("Horizontal"), 0);
    // Neither the stick nor the arrow key counts as a button.
    EXPECT_FALSE(Input::WasAnyButtonPressed());
    Step(3);
    EXPECT_EQ(Input::PreviousAxis("Horizontal"), -1);
}

TEST_F(InputTest, AClickHappensWhereItWasMade) {
    VirtualInput::Click({100, 50});
    // Moved before the click has been seen. The pointer stays at (100, 50) until the release has
    // been reported, and only then goes to (300, 400).
    VirtualInput::MoveMouse({300, 400});
    Step();
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_NE(Input::Axis("MouseMove"), 0);
    Step();
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 50));
    Step(2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 400));
    // The second of the two frames brings no motion, so the axis is back at 0.
    EXPECT_EQ(Input::Axis("MouseMove"), 0);
    EXPECT_TRUE(Input::IsPointerPresent());
}

TEST_F(InputTest, TheFirstFingerIsThePointerUntilItLifts) {
    VirtualInput::FingerDown({320, 180}, 1);
    VirtualInput::FingerDown({640, 360}, 2);
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::PointerPosition(), Vec2(320, 180));
    EXPECT_EQ(Input::LastDevice(), InputDevice::Pointer);

    VirtualInput::FingerUp({320, 180}, 1);
    Step();
    // The pointer remains for the frame of the release, so that a handler can still ask where it
    // was.
    EXPECT_TRUE(Input::WasPointerReleased() && Input::IsPointerPresent());
    Step();
    // Finger 2 is still down here, but it does not take over as the pointer.
    EXPECT_FALSE(Input::IsPointerPresent());
}

TEST_F(InputTest, APadLayoutSwapsButtons) {
    Input::SetPadLayout("Switch");
    // With this layout B does the submitting.
    VirtualInput::TapPadButton(PadButton::B);
    EXPECT_EQ(Trace("UISubmit", 2), "PR");
}

TEST_F(InputTest, FocusAndQuitReachTheApplication) {
    VirtualInput::SetFocus(false);
    VirtualInput::CloseWindow();
    Step();
    EXPECT_FALSE(Application::HasFocus());
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(InputTest, UnknownNamesAreErrors) {
    EXPECT_FALSE(Input::IsHeld("Jump"));
    EXPECT_EQ(TakeLogged("no input action Jump"), 1);
    // Parsed outside the check below, so the error has to come from reading the bindings and not
    // from the syntax.
    const Node setting = Node::Parse("{ deadZone: 0, actions: { Jump: { controls: [key/Spacebar] } } }", "test");
    EXPECT_THROW(InputBindings::Read(setting), ContentError);
}

}  // namespace
