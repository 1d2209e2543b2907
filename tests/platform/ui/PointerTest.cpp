/*
 * Checks what taps, drags, the mouse and the wheel do to controls and to colliders in the world.
 * Input goes in through VirtualInput or the Click and DragFinger helpers, and a step or a settling
 * lets the event system hand it on. What comes out is collected in the fixture's two shared
 * records: the list of words heard, which PointerDiary and some callbacks fill, and the number of
 * clicks. Tests that look twice empty these with std::exchange, so that the second look sees new
 * events alone. Interface::Pressables and PressPoint are held against what a real click does.
 */
#include "InterfaceFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the pointer does to its object.
class PointerDiary : public Component, public HoverListener, public PressListener, public ColliderPointerListener {
public:
    // Keeps a reference to the caller's list, not a copy, so the list has to outlive any event
    // that the component may still get.
    explicit PointerDiary(std::vector<std::string>& lines) : _lines(lines) {}

    void OnPointerEnter() override { _lines.push_back("enter"); }
    void OnPointerExit() override { _lines.push_back("exit"); }
    void OnPointerDown(const PointerEvent&) override { _lines.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { _lines.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { _lines.push_back("click"); }
    // Colliders write the same words for coming and going as interface objects do, but "press"
    // where those write "down", which tells the two routes apart in a list.
    void OnColliderPointerEnter() override { _lines.push_back("enter"); }
    void OnColliderPointerExit() override { _lines.push_back("exit"); }
    void OnColliderPointerPress() override { _lines.push_back("press"); }

private:
    std::vector<std::string>& _lines;
};

class PointerTest : public InterfaceFixture {
protected:
    // Attaches a diary that writes to the fixture's own list, so two watched objects would mix
    // their lines in order of arrival.
    void Watch(Ref<SceneObject> object) { object->Attach(std::make_unique<PointerDiary>(heard)); }
    void CountClicks(std::string_view name) {
        The<Button>(name)->onClick.Add(&listener, [this] { ++clicks; });
    }
    // Builds Row0 to Row9, more than the list shows at once. The doubled braces are fmt's way to
    // write a single one, and the comma left after the last row is allowed in a YAML flow mapping.
    void ShowList() {
        std::string rows;
        for (int i = 0; i < 10; ++i) rows += fmt::format("Row{}: {{ base: Button }}, ", i);
        Show("List: { base: ScrollView, children: { Viewport/Content: { children: {" + rows + "} } } }");
    }

    std::vector<std::string> heard;
    int clicks = 0;
};

TEST_F(PointerTest, ATapOnAChildReachesTheListenerAboveAlsoWhilePaused) {
    Show("Card: { rect: { size: [100, 100] }, children: { Picture: { components: { Image: {} } } } }");
    Watch(Named("Card"));
    // Time stands still from here on, so pointer events must not depend on scaled time.
    Time::SetScale(0);

    VirtualInput::Tap(CenterOf("Card"));
    Settle();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "down", "up", "click", "exit"));

    DragFinger(CenterOf("Card"), {5, 5});
    // The finger is lifted away from the card: the exit comes before the release, the card it went
    // down on still hears "up", and there is no click.
    EXPECT_THAT(heard, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(PointerTest, WhatVanishesUnderAStillMouseHearsItLeave) {
    Show("Card: { base: Panel }");
    Watch(Named("Card"));
    VirtualInput::MoveMouse(CenterOf("Card"));
    // The mouse does not move again after this. Each later step has to find out afresh what lies
    // beneath it, and needs to run between two changes for both to be noticed.
    Step();

    Named("Card")->SetActive(false);
    Step();
    Named("Card")->SetActive(true);
    Step();
    Named("Card")->Destroy();
    Step();

    EXPECT_THAT(heard, ElementsAre("enter", "exit", "enter", "exit"));
}

TEST_F(PointerTest, AButtonAnswersExactlyWhenItIsListedAsPressable) {
    // Later siblings lie on top of earlier ones, unless a canvas with a higher sortingOrder lifts
    // an earlier one above them. A TooltipBody on top takes no press away. In the last case Box is
    // centred on 940 and masks all but 915 to 965, while Go sits at 940 - 300 = 640.
    const std::pair<const char*, bool> cases[] = {
        {"Go: { base: Button }", true},
        {"Back: { base: Dimmer }, Go: { base: Button }", true},
        {"Go: { base: Button }, Tip: { base: TooltipBody, rect: { at: [-100, 10] } }", true},
        {"Go: { base: Button }, Cover: { base: Dimmer }", false},
        {"Top: { base: Dimmer, components: { Canvas: { sortingOrder: 1 } } }, Go: { base: Button }", false},
        {"Go: { base: Button, components: { Button: { interactable: false } } }", false},
        {"Go: { base: Button, components: { Button: { enabled: false } } }", false},
        {"Go: { base: Button, scale: 0 }", false},
        {"Box: { components: { CanvasGroup: { interactable: false } }, children: { Go: { base: Button } } }", false},
        {"Box: { components: { Canvas: { enabled: false } }, children: { Go: { base: Button } } }", false},
        {"Box: { rect: { at: [300, 0], size: 50 }, components: { RectMask: {} },"
         "       children: { Go: { base: Button, rect: { at: [-300, 0] } } } }",
         false},
    };
    for (const auto& [children, answers] : cases) {
        SCOPED_TRACE(children);
        Show(children);
        CountClicks("Go");
        Click(CenterOf("Go"));
        // The count goes back to 0 for the next case, and the same answer must come from the click
        // and from the list of pressables.
        EXPECT_EQ(std::exchange(clicks, 0), answers ? 1 : 0);
        EXPECT_EQ(Interface::Pressables().size(), answers ? 1U : 0U);
        // A Go left over from this case could otherwise be found, clicked or listed in the next
        // one.
        canvas->Destroy();
    }
}

TEST_F(PointerTest, AFadedOutButtonStillAnswersThoughNobodyCouldSeeIt) {
    Show("Go: { base: Button, components: { CanvasGroup: { alpha: 0 } } }");
    CountClicks("Go");

    Click(CenterOf("Go"));

    EXPECT_EQ(clicks, 1);
    // This is where click and list part: at alpha 0 the button still takes the press, but it is
    // not offered as pressable.
    EXPECT_THAT(Interface::Pressables(), IsEmpty());
}

TEST_F(PointerTest, AWorldCanvasLiesBehindAScreenCanvasAndMovesWithTheCamera) {
    Show("Cover: { base: Panel, rect: { size: 300 } }");
    const auto button = Place("Sign: { base: WorldCanvas, children: { Go: { base: Button } } }")->FindChild("Go");
    // The sign stands behind the cover, which spans 490 to 790 across, so there is no point at
    // which it could be pressed.
    EXPECT_FALSE(Interface::PressPoint(*button));

    camera->SetPosition(Vec2(10, 0));
    Step();
    // The camera moved 10 units right, which shifts the sign 10 * 30 = 300 pixels left, from 640
    // to 340 and clear of the cover.
    EXPECT_THAT(Interface::PressPoint(*button), testing::Optional(IsAt(340, 360)));
}

TEST_F(PointerTest, ASliderJumpsToAPressAndFollowsADragPastItsEnd) {
    Show("Volume: { base: Slider, components: { Slider: { maximum: 10 } } }");
    const auto slider = The<Slider>("Volume");
    std::vector<float> values;
    slider->onValueChanged.Add(&listener, [&](float value) { values.push_back(value); });

    Click(CenterOf("Volume"));
    EXPECT_THAT(CenterOf("Handle"), IsAt(640, 360));
    // The press lands 10 pixels beside the handle's middle and announces no value of its own. The
    // drag ends far beyond the track and well below it, and the value stops at the maximum of 10.
    DragFinger(CenterOf("Handle") + Vec2(10, 0), {1200, 100});
    slider->SetValueSilently(2);
    // The value goes to the lower bound, 0, and that is announced. The silent 2 before it leaves
    // no entry in the list.
    slider->SetValue(-1);

    EXPECT_THAT(values, ElementsAre(testing::FloatNear(5, 0.05f), 10, 0));
}

TEST_F(PointerTest, InAToggleGroupOffPrecedesOnAndOneStaysOn) {
    Show(R"(Group: { components: { ToggleGroup: {}, RowLayout: {} }, children: {
                A: { base: Toggle, components: { Toggle: { group: Group, isOn: true } } },
                B: { base: Toggle, components: { Toggle: { group: Group } } } } })");
    for (const std::string name : {"A", "B"}) {
        The<Toggle>(name)->onValueChanged.Add(&listener,
                                              [this, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    }

    Click(CenterOf("B"));
    // A second click on the toggle that is on changes nothing and is not announced, so the group
    // keeps one on.
    Click(CenterOf("B"));
    EXPECT_TRUE(The<Toggle>("B")->IsOn());
    // The silent change still turns B off to keep the group to one, but neither toggle announces
    // it.
    The<Toggle>("A")->SetOnSilently(true);

    EXPECT_THAT(heard, ElementsAre("A-", "B+"));
    EXPECT_FALSE(The<Toggle>("B")->IsOn());
}

TEST_F(PointerTest, DraggingAListScrollsItWithoutClickingButASlipStillClicks) {
    ShowList();
    CountClicks("Row2");
    const Vec2 start = CenterOf("Row2");

    // A finger that slips 4 pixels still clicks; one that travels 90 scrolls the content along
    // with it and must not click the row it started on.
    DragFinger(start, start + Vec2(0, 4));
    EXPECT_EQ(clicks, 1);
    DragFinger(start, start + Vec2(0, 90));

    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(CenterOf("Row2").y, start.y + 90, 1);
}

TEST_F(PointerTest, WheelAndScrollbarStayInStepAndInRange) {
    ShowList();
    const auto list = The<ScrollView>("List");
    EXPECT_FALSE(Interface::PressPoint(*Named("Row9")));

    VirtualInput::MoveMouse(CenterOf("Row1"));
    // The mouse has to be over the list for the wheel to reach it. The turn is far larger than the
    // list is long, so the value has to stop at 0, the bottom end; 1 is the top.
    VirtualInput::TurnWheel(-50);
    Settle();
    EXPECT_NEAR(list->scrollbar->Value(), 0, 1e-4f);
    EXPECT_TRUE(Interface::PressPoint(*Named("Row9")));

    DragFinger(CenterOf("Handle"), {CenterOf("Handle").x, 700});
    EXPECT_NEAR(list->VerticalPosition(), 1, 1e-4f);

    list->SetVerticalPosition(0);
    // Two rows remain, which fit the viewport. The content must then return to the top, although
    // the position was just set to the bottom, and the scrollbar hides itself.
    for (int i = 2; i < 10; ++i) Named(fmt::format("Row{}", i))->Destroy();
    Step();
    EXPECT_NEAR(AreaOf("Content").max.y, AreaOf("Viewport").max.y, 0.01f);
    EXPECT_FALSE(list->scrollbar->Object().IsActive());
}

TEST_F(PointerTest, ACollidersObjectHearsThePointerComeAndGo) {
    const auto chest = Place("Chest: { position: [2, 2], components: { CircleCollider: { radius: 1 } } }");
    Watch(chest);
    Time::SetScale(0);

    // At 30 pixels a unit from the middle at (0, 2), x = 700 is world x = 2, the centre of the
    // circle.
    VirtualInput::Tap({700, 360});
    Settle();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "press", "exit"));

    VirtualInput::MoveMouse({640, 360});
    Settle();
    // The mouse rests at (0, 2), 2 units from a circle of radius 1, until the chest is moved under
    // it. Moving the object, not the mouse, brings on the enter.
    chest->SetPosition(Vec2(0, 2));
    Step();
    chest->Destroy();
    Step();
    EXPECT_THAT(heard, ElementsAre("enter", "exit"));
}

}  // namespace
