/*
 * Checks how the selection moves between controls by keys, stick, pad and pointer, and what a
 * submit then sets off. The selection is shared state in EventSystem::Current(), which the helpers
 * set and read by object name. A test puts the selection somewhere, sends input and looks at the
 * name that is selected afterwards, or at what the listeners heard.
 */
#include "InterfaceFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Triggers.h"

namespace {

class NavigationTest : public InterfaceFixture {
protected:
    // Gives "nothing" when no object is selected, so that an empty selection can be compared like
    // a name.
    static std::string Selected() {
        const auto selected = EventSystem::Current()->Selected();
        return selected ? selected->Name() : "nothing";
    }
    void Select(std::string_view name) { EventSystem::Current()->Select(Named(name)); }
    // Presses the key before reading, so a chain of calls walks on from wherever the last one
    // stopped.
    std::string After(Key key) {
        Press(key);
        return Selected();
    }
};

TEST_F(NavigationTest, KeysReachTheNearestUsableControlUnlessALinkSaysOtherwise) {
    Show(R"(West: { base: Button, rect: { at: [-300, 0] } },
            Dead: { base: Button, components: { Button: { interactable: false } } },
            East: { base: Button, rect: { at: [300, 0] } },
            Wide: { base: Button, rect: { at: [0, -70], size: [820, 56] },
                    components: { Button: { navigation: { mode: EXPLICIT, down: West } } } })");
    Select("West");

    // Dead lies between the two but is not interactable, so the move passes over it. With nothing
    // further right, the second press leaves the selection where it is.
    EXPECT_EQ(After(Key::Right), "East");
    EXPECT_EQ(After(Key::Right), "East");
    EXPECT_EQ(After(Key::Down), "Wide");
    // EXPLICIT mode turns off the search for neighbours: without an up link the selection stays,
    // though three buttons lie above, and the down link leads to West although that is above too.
    EXPECT_EQ(After(Key::Up), "Wide");
    EXPECT_EQ(After(Key::Down), "West");
}

TEST_F(NavigationTest, TheSelectionStaysInsideAWindowButReachesWhatIsScrolledAway) {
    Show(R"(Behind: { base: Button, rect: { at: [0, 200] } },
            Dimmer: { base: Dimmer },
            List: { base: ScrollView, rect: { size: [300, 70] },
                    children: { Viewport/Content: { children: { First: { base: Button }, Second: { base: Button } } } } })");
    Select("First");

    // Behind lies higher up but under the dimmer, so it is out of reach. Second is reached
    // although the list is just 70 high and has not been scrolled to it.
    EXPECT_EQ(After(Key::Up), "First");
    EXPECT_EQ(After(Key::Down), "Second");
}

TEST_F(NavigationTest, AHeldStickMovesOnceAndRepeatsAfterAPause) {
    Show(R"(Row: { components: { RowLayout: {} },
                   children: { A: { base: Button }, B: { base: Button }, C: { base: Button } } })");
    Select("A");

    VirtualInput::SetPadAxis(PadAxis::LeftX, 1);
    // After 0.3 seconds the held stick has moved once, with no repeat yet; by 0.6 seconds a repeat
    // has brought it to C.
    Advance(0.3f);
    EXPECT_EQ(Selected(), "B");
    Advance(0.3f);
    EXPECT_EQ(Selected(), "C");
}

TEST_F(NavigationTest, ThePadSubmitsTheFirstSelectionAndAPressOnNothingClearsIt) {
    canvas = Place(R"(Screen: { base: ScreenCanvas, children: { Note: {},
        Close: { base: Button, components: { Button: { onClick: { call: SetActive, on: Note, with: [false] } } } } } })");
    EventSystem::Current()->firstSelected = Named("Close");
    // The step lets the event system take up firstSelected before the pad button submits it.
    Step();

    VirtualInput::TapPadButton(PadButton::A);
    Settle();
    EXPECT_FALSE(Named("Note")->IsActive());

    Click({5, 5});
    EXPECT_EQ(Selected(), "nothing");
    Click(CenterOf("Close"));
    EXPECT_EQ(Selected(), "Close");
}

TEST_F(NavigationTest, DeselectingComesFirstAndAlreadySeesTheNewSelection) {
    Show("A: { components: { InterfaceEvents: {} } }, B: { components: { InterfaceEvents: {} } }");
    Select("A");
    std::vector<std::string> heard;
    The<InterfaceEvents>("A")->onDeselect.Add(&listener, [&] { heard.push_back("left for " + Selected()); });
    The<InterfaceEvents>("B")->onSelect.Add(&listener, [&] { heard.push_back("arrived"); });

    Select("B");
    // Selecting what is already selected raises neither event, so the list below stays at two
    // entries.
    Select("B");

    EXPECT_THAT(heard, testing::ElementsAre("left for B", "arrived"));
}

TEST_F(NavigationTest, ASliderTakesThePushesAlongItsTrack) {
    Show(R"(Volume: { base: Slider, components: { Slider: { value: 0.5 } } },
            Beside: { base: Button, rect: { at: [300, 0] } }, Below: { base: Button, rect: { at: [0, -80] } })");
    Select("Volume");

    // The push changes the value by 0.05 instead of moving on to Beside. A push across the track
    // still navigates.
    EXPECT_EQ(After(Key::Right), "Volume");
    EXPECT_FLOAT_EQ(The<Slider>("Volume")->Value(), 0.55f);
    EXPECT_EQ(After(Key::Down), "Below");
}

TEST_F(NavigationTest, AKeyTriggerClicksOnceAPressWhileMonitoringIsOn) {
    Show("Go: { base: Button, components: { ButtonKeyTrigger: { action: UISubmit } } }");
    int clicks = 0;
    The<Button>("Go")->onClick.Add(&listener, [&] { ++clicks; });

    // Monitoring is a static switch shared by the triggers, so it is put back on within the test.
    ButtonKeyTrigger::Monitoring = false;
    Press(Key::Return);
    EXPECT_EQ(clicks, 0);
    ButtonKeyTrigger::Monitoring = true;
    Press(Key::Return);
    EXPECT_EQ(clicks, 1);
    // Return now reaches the button by two ways, as the selected control and through its trigger,
    // yet the count may rise by just one, from 1 to 2.
    Select("Go");
    Press(Key::Return);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
