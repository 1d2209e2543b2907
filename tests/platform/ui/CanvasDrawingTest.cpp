/*
 * Renders small interfaces offscreen and samples single pixels close to the edges where a mask, a
 * fill or a button's outline should change the colour. Everything is drawn over black, so
 * half-transparent or missing parts give known values.
 */
#include "InterfaceFixture.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Selectable.h"

namespace {

// Compares the three channels together and ignores alpha; the tolerance of 0.03 allows for
// rounding to 8 bits, where 0.5 becomes about 0.502.
MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
    return glm::length(Vec3(arg.r, arg.g, arg.b) - Vec3(r, g, b)) < 0.03f;
}

class CanvasDrawingTest : public InterfaceFixture {
protected:
    CanvasDrawingTest() : InterfaceFixture(Offscreen()) {}

    static ApplicationOptions Offscreen() {
        auto options = Headless();
        options.video = VideoMode::OFFSCREEN;
        return options;
    }

    void ShowOnBlack(const std::string& children) {
        // Black comes first in the map, and so lies beneath the children that follow its comma.
        Show(R"(Black: { components: { Image: { color: "#000000" } } }, )" + children);
    }
};

TEST_F(CanvasDrawingTest, MasksGroupsAndFillsShapeWhatIsDrawn) {
    ShowOnBlack(R"(
        Window: { rect: { anchor: bottom-left, size: 100 }, components: { RectMask: {}, CanvasGroup: { alpha: 0.5 } },
                  children: { Red: { rect: { size: 300 }, components: { Image: { color: "#ff0000" } } } } },
        Bar: { rect: { size: [200, 20] }, components: { Image: { sprite: ui/white, fill: 0.25, fillFrom: RIGHT } } })");

    const auto shot = Screenshot::Take();

    // The mask cuts the 300 wide red at 100, and half alpha over black gives 0.5. The bar spans
    // 540 to 740, so a quarter filled from the right begins at 690.
    EXPECT_THAT(shot.At({95, 50}), IsColor(0.5f, 0, 0));
    EXPECT_THAT(shot.At({105, 50}), IsColor(0, 0, 0));
    EXPECT_THAT(shot.At({685, 360}), IsColor(0, 0, 0));
    EXPECT_THAT(shot.At({695, 360}), IsColor(1, 1, 1));
}

TEST_F(CanvasDrawingTest, AButtonGivesWhileHeldAndIsRingedOnlyForKeysAndPad) {
    ShowOnBlack("Go: { rect: { size: 200 }, components: { Image: {}, Button: {} } }");
    // The button's left edge is at 540. Black at 542 means that it has shrunk, and light at 536
    // that a ring surrounds it.
    const Vec2 justInside{542, 360};
    const Vec2 justOutside{536, 360};

    VirtualInput::MoveMouse(CenterOf("Go"));
    VirtualInput::SetMouseButton(MouseButton::Left, true);
    Step();
    EXPECT_THAT(Screenshot::Take().At(justInside), IsColor(0, 0, 0));

    VirtualInput::SetMouseButton(MouseButton::Left, false);
    Advance(0.3f);
    EXPECT_THAT(Screenshot::Take().At(justInside), IsColor(1, 1, 1));
    EXPECT_THAT(Screenshot::Take().At(justOutside), IsColor(0, 0, 0));

    Press(Key::Up);
    EXPECT_GT(Screenshot::Take().At(justOutside).r, 0.5f);
}

}  // namespace
