/*
 * Checks where interface rectangles end up, in screen pixels counted from the bottom left, under
 * anchors, row, column and grid layouts and fitted text. A test shows content written as text,
 * changes something and compares areas with numbers worked out by hand. Sibling order, visibility
 * and new text need a layout pass, through Step or Canvas::LayOutNow, before areas are read, while
 * a rectangle's own position and parent count at once. Past the first test, the numbers rest on a
 * 1280x720 screen whose middle shows the world point (0, 2).
 */
#include "platform/ui/Layout.h"

#include "InterfaceFixture.h"
#include "platform/render/Screen.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"

namespace {

using LayoutTest = InterfaceFixture;

TEST_F(LayoutTest, AnchorsHoldTheirEdgesOnEveryShapeOfScreen) {
    Show(R"(Corner: { rect: { anchor: top-left, at: [10, -20], size: [200, 50] } },
            Inner: { base: ScreenCanvas },
            Frame: { rect: { anchor: fill, inset: [10, 20, 30, 40] },
                     children: { Foot: { rect: { anchor: fill-bottom, size: [0, 60] } } } })");

    // The kit's screen canvas fits 960x720, so that 4:3 screens keep the whole layout at full height.
    const std::tuple<int, int, float> screens[] = {{1280, 720, 1}, {1024, 768, 768 / 720.0f}, {2400, 1080, 1.5f}};
    // The scale is the smaller of width / 960 and height / 720: 2400x1080 gives min(2.5, 1.5) =
    // 1.5.
    for (const auto& [width, height, scale] : screens) {
        Screen::SetSize(width, height);
        Step();
        EXPECT_THAT(AreaOf("Corner").min, IsAt(10 * scale, height - 70 * scale));
        EXPECT_THAT(AreaOf("Inner").max, IsAt(width, height));
        // Insets run left, top, right, bottom. Before scaling, Foot starts at 10 and 40, ends 30
        // short of the right edge and rises 60, from 40 to 100.
        EXPECT_THAT(AreaOf("Foot").min, IsAt(10 * scale, 40 * scale));
        EXPECT_THAT(AreaOf("Foot").max, IsAt(width - 30 * scale, 100 * scale));
    }
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsFollowEachOtherAtOnceEvenWhileHidden) {
    Show("Tip: { active: false, rect: { anchor: top-left, size: [100, 40] } }");
    const auto tip = The<RectTransform>("Tip");

    tip->Object().SetPosition(Vec2(1, 2));
    // A world unit is 30 pixels here: x = 1 lies at 640 + 30 = 670, and y = 2 is level with the
    // camera, 360 below the top edge.
    EXPECT_THAT(tip->AnchoredPosition(), IsAt(670, -360));
    tip->SetAnchoredPosition({640, -330});
    EXPECT_THAT(Vec2(tip->Object().Position()), IsAt(0, 3));

    camera->SetPosition(Vec2(5, 2));
    Step();
    // The canvas goes along with the camera, so the anchored position holds and the world position
    // moves by the same 5, hidden or not.
    EXPECT_THAT(Vec2(tip->Object().Position()), IsAt(5, 3));
}

TEST_F(LayoutTest, UnderANewParentARectangleKeepsItsAnchoredPositionUnlessPlacedInTheWorld) {
    AddContent("templates: { Badge: { rect: { anchor: top-right, at: [-5, -5], size: [20, 20] } } }");
    Show("Card: { rect: { at: [100, 0], size: [200, 100] } }");
    const auto badge = Content::GetTemplate("Badge");

    const auto anchored = Instantiate(badge, {.parent = Named("Card")})->Get<RectTransform>();
    // Card spans 640 to 840 across and 310 to 410 upward, and the badge's corner lies 5 inside its
    // top right one.
    EXPECT_THAT(Interface::ScreenArea(*anchored).max, IsAt(835, 405));
    anchored->Object().SetParent(canvas, Keep::LOCAL);
    // LOCAL keeps the offset of -5, now measured from the canvas corner at (1280, 720); WORLD
    // below recomputes the offset instead, so nothing moves on the screen.
    EXPECT_THAT(Interface::ScreenArea(*anchored).max, IsAt(1275, 715));
    anchored->Object().SetParent(Named("Card"), Keep::WORLD);
    EXPECT_THAT(Interface::ScreenArea(*anchored).max, IsAt(1275, 715));

    const auto placed = Instantiate(badge, {.parent = Named("Card"), .position = Vec3(3, 4, 0)});
    EXPECT_THAT(Vec2(placed->Position()), IsAt(3, 4));
}

TEST_F(LayoutTest, ARowClosesUpWhenChildrenGoOrChangePlaces) {
    Show(R"(Row: { rect: { anchor: bottom-left, size: [400, 50] },
                   components: { RowLayout: { padding: 10, spacing: 5, align: left } },
                   children: { A: { rect: { size: [40, 20] } }, B: { rect: { size: [60, 20] } },
                               C: { rect: { size: [0, 20] }, components: { LayoutItem: { grow: 1 } } },
                               Free: { rect: {}, components: { LayoutItem: { ignore: true } } } } })");
    // A fills 10 to 50, then comes the spacing of 5. Across the row a child is centred: (50 - 20)
    // / 2 = 15.
    EXPECT_THAT(AreaOf("B").min, IsAt(55, 15));
    // B ends at 115, so C starts at 120 and grows to the padding at 390.
    EXPECT_THAT(AreaOf("C").Size(), IsAt(270, 20));
    EXPECT_THAT(CenterOf("Free"), IsAt(200, 25));

    Named("B")->SetSiblingIndex(0);
    Step();
    EXPECT_THAT(AreaOf("A").min, IsAt(75, 15));
    Named("B")->SetActive(false);
    Step();
    EXPECT_THAT(AreaOf("A").min, IsAt(10, 15));
    Named("A")->Destroy();
    Canvas::LayOutNow();
    EXPECT_THAT(AreaOf("C").Size(), IsAt(380, 20));
}

TEST_F(LayoutTest, AGridWrapsAndGrowsDownward) {
    Show(R"(Grid: { rect: { anchor: top-left, size: [175, 0] },
                    components: { GridLayout: { cell: [50, 40], spacing: 10, align: top-left }, SizeToContent: {} },
                    children: { A: { rect: {} }, B: { rect: {} }, C: { rect: {} }, D: { rect: {} } } })");

    // Three cells take 3 * 50 + 2 * 10 = 170 of the 175, so D wraps to a second row, and the
    // height becomes 40 + 10 + 40 = 90.
    EXPECT_THAT(AreaOf("C").min, IsAt(120, 680));
    EXPECT_THAT(AreaOf("D").min, IsAt(0, 630));
    EXPECT_THAT(AreaOf("Grid").Size(), IsAt(175, 90));
}

TEST_F(LayoutTest, AHiddenTooltipCanBeFittedToItsNewText) {
    Show(R"(Tip: { base: TooltipBody, active: false, children: {
                Body: { base: Paragraph, components: { Text: { text: Short } } },
                Foot: { base: Paragraph, components: { Text: { text: End } } } } })");
    Canvas::LayOutNow(*Named("Tip"));
    const float oneLine = AreaOf("Body").Size().y;
    const float shortTip = AreaOf("Tip").Size().y;

    The<Text>("Body")->SetText("A sentence that is a good deal too long for one line of a tooltip, or even for two.");
    Canvas::LayOutNow(*Named("Tip"));

    EXPECT_GT(AreaOf("Body").Size().y, 2 * oneLine);
    // The tip must grow by just what Body grew, which also shows that Foot kept its height.
    EXPECT_NEAR(AreaOf("Tip").Size().y - shortTip, AreaOf("Body").Size().y - oneLine, 0.01f);
    EXPECT_LT(AreaOf("Foot").max.y, AreaOf("Body").min.y);
    EXPECT_FALSE(The<Text>("Body")->Overflows());
}

TEST_F(LayoutTest, ALayoutAtRestLeavesANudgedChildAlone) {
    Show("Column: { components: { ColumnLayout: {} }, children: { A: { rect: { size: [40, 20] } } } }");

    Named("A")->SetLocalPosition(Vec2(0, -4));
    Step(3);

    // The nudge of 4 from the middle at 360 survives three steps, since nothing that the layout
    // depends on has changed.
    EXPECT_THAT(CenterOf("A"), IsAt(640, 356));
}

}  // namespace
