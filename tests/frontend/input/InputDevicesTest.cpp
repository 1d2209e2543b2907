/*
 * Covers how the game follows the device in the player's hands: which input type and glyph are in
 * force, what is selected, which button a key clicks, and how the speed-up combines with pausing.
 * The tests send raw input through VirtualInput or named actions through Hands, then step so that
 * it is processed before they look.
 */
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/TimescaleManager.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/pause/PauseMenu.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/MenuTest.h"

namespace {

using InputDevicesTest = MenuTest;
using UI::ControllerInputManager;
using UI::InputType;

TEST_F(InputDevicesTest, TheTypeAndTheGlyphsFollowTheDevice) {
    const auto glyph = Place("Hint: { base: Glyph }")->Get<Image>();
    VirtualInput::TapKey(Key::Z);
    Advance(2);
    EXPECT_EQ(ControllerInputManager::primaryInputType, InputType::Mouse) << "one stray key is not enough";
    // The second key makes the switch, two seconds after the first left the type at Mouse.
    VirtualInput::TapKey(Key::Z);
    Step(2);
    EXPECT_EQ(ControllerInputManager::primaryInputType, InputType::Keyboard);
    EXPECT_TRUE(ControllerInputManager::RequireConfirmationToFire());
    EXPECT_EQ(glyph->sprite->Name(), "glyphs/key-return");

    PickUp(Hands::Device::GAMEPAD);
    EXPECT_FALSE(ControllerInputManager::RequireConfirmationToFire());
    EXPECT_EQ(glyph->sprite->Name(), "glyphs/pad-a");
    // The glyph alternates between its plain and its pressed picture, so after 0.7 seconds the
    // other one is up.
    Advance(0.7f);
    EXPECT_EQ(glyph->sprite->Name(), "glyphs/pad-a-pressed");

    PickUp(Hands::Device::TOUCH);
    PickUp(Hands::Device::MOUSE);
    EXPECT_EQ(ControllerInputManager::primaryInputType, InputType::Touch) << "the mouse never replaces touch";
    EXPECT_FALSE(glyph->IsEnabled());
}

TEST_F(InputDevicesTest, APushBringsBackTheSelectionAndAKeyClicksItsButtonOnRelease) {
    AddContent(R"(
      scenes:
        Menu:
          InputSystem: { base: InputSystem, components: { EventSystem: { firstSelected: Leave } } }
          Camera: { components: { Camera: {} } }
          Pause: { base: PauseMenu }
          Canvas: { base: ScreenCanvas, children: { Leave: { base: Button, components: { MapButtonToInput: {} } } } }
    )");
    LoadScene("Menu");
    Step(2);
    // Leave is named as firstSelected, yet nothing is selected until a direction is pushed.
    EXPECT_EQ(SelectedName(), "");
    Hands pad(*this, Hands::Device::GAMEPAD);
    pad.Tap("UIVertical");
    EXPECT_EQ(SelectedName(), "Leave");

    int clicks = 0;
    Find("Leave")->Get<Button>()->onClick.Add(&listener, [&] { ++clicks; });
    VirtualInput::SetPadButton(PadButton::B, true);
    // Held over several steps to show that neither the press nor the holding clicks the button;
    // only the release does.
    Step(3);
    EXPECT_EQ(clicks, 0);
    VirtualInput::SetPadButton(PadButton::B, false);
    Step();
    EXPECT_EQ(clicks, 1);

    pad.Tap("Pause");
    Step();
    ASSERT_TRUE(pad.Press(Find("OpenOptions")));
    // Cancelling closes the options and the pause together, and the selection returns to the
    // button that had it before.
    pad.Tap("UICancel");
    EXPECT_FALSE(PauseMenu::Paused);
    EXPECT_EQ(clicks, 1) << "the press that closed the options is not the room's";
    EXPECT_EQ(SelectedName(), "Leave");
}

TEST_F(InputDevicesTest, TheGameSpeedsUpByToggleHoldOrButton) {
    AddContent("scenes: { Room: { Pause: { base: PauseMenu } } }");
    Hands keys = PickUp(Hands::Device::KEYBOARD);
    keys.Tap("Speedup");
    EXPECT_EQ(Time::Scale(), 1) << "blocked until a scene loads";
    LoadScene("Room");

    keys.Tap("Speedup");
    keys.Tap("Pause");
    // Tapped while paused, this must neither start time nor flip the toggle: the scale stays 0 now
    // and is 1.5 after the pause, where a flipped toggle would give 1.
    keys.Tap("Speedup");
    EXPECT_EQ(Time::Scale(), 0);
    keys.Tap("Pause");
    EXPECT_EQ(Time::Scale(), 1.5f);

    // Leaving toggle mode drops a speed-up that was toggled on, so the key that is held next
    // starts from 1.
    SettingsManager::Instance->SpeedupToggle = false;
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    VirtualInput::SetKey(Key::F, true);
    Step(3);
    EXPECT_EQ(Time::Scale(), 1.5f);
    VirtualInput::SetKey(Key::F, false);
    Step();
    EXPECT_EQ(Time::Scale(), 1);

    TimescaleManager::Instance->ManualSpeedupToggle();
    Step(2);
    EXPECT_EQ(Time::Scale(), 1.5f);
    // Pausing and resuming ends the speed-up started by the button, unlike the one toggled by key
    // above, which came back after the pause.
    keys.Tap("Pause");
    keys.Tap("Pause");
    EXPECT_EQ(Time::Scale(), 1) << "the button's speed-up ends at a pause";
}

}  // namespace
