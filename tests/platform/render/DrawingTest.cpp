/*
 * Draws small scenes offscreen and compares single pixels with colors worked out by hand. The
 * fixture provides a camera and plain sprites; Show puts a sprite into the scene, and At takes a
 * fresh picture and reads it at a world position, so a change shows in the next At without a step
 * between. Sketch serves the tests that paint in screen pixels.
 */
#include "platform/render/Camera.h"
#include "platform/render/FeedbackPlayer.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/Puppet.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Texture.h"
#include "support/GameTest.h"

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// Alpha is left out of the comparison. The tolerance of 0.03 is about 7 steps of 255.
MATCHER_P(Is, wanted, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) < 0.03f;
}

/// Draws whatever a test wants, in screen pixels.
class Sketch : public Renderer {
public:
    // An empty function would throw here, so a test sets `draw` before it takes a picture.
    void Draw(Painter& painter) override { draw(painter); }
    bool IsScreenSpace() const override { return true; }

    std::function<void(Painter&)> draw;
};

/// A black world of 32 by 24 units at 10 pixels each, and two sprites: "white", 2 units square, and "halves", which is
/// 4 by 2, red on the left and green on the right.
class DrawingTest : public GameTest {
protected:
    DrawingTest() : GameTest(SmallOffscreen()) {
        Place("Camera: { components: { Camera: { backgroundColor: '#000000' } } }");
        AddSprite("white", {255, 255, 255, 255});
        AddSprite("halves", {255, 0, 0, 255, 0, 255, 0, 255});
    }

    static ApplicationOptions SmallOffscreen() {
        ApplicationOptions options = Headless();
        options.video = VideoMode::OFFSCREEN;
        options.width = 320;
        options.height = 240;
        return options;
    }

    /// Each of the RGBA `colors` makes one square of 2 units.
    static void AddSprite(const std::string& name, const std::vector<std::uint8_t>& colors) {
        constexpr int SIDE = 20;
        // Four bytes make one color, so the 8 bytes of "halves" give 2 squares, 40 pixels or 4
        // units wide. Column 25 takes color 25 / 20 = 1, which is bytes 4 to 7.
        const int width = SIDE * static_cast<int>(colors.size() / 4);
        const auto page = std::make_shared<Texture>(width, SIDE);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < SIDE; ++y)
                page->Write(x, y, 1, 1, std::span(colors).subspan(static_cast<std::size_t>(x / SIDE) * 4, 4));
        }
        const PixelBox all{0, 0, width, SIDE};
        SpriteEntry entry{.width = width, .height = SIDE, .pixelsPerUnit = 10, .content = all, .copies = {all}};
        entry.pivot = {width / 2.0f, SIDE / 2.0f};
        Content::Make<Sprite>(name, entry, page);
    }

    static Ref<SpriteRenderer> Show(std::string_view sprite, Color color = {}, Ref<SceneObject> parent = {}) {
        const auto renderer = SceneObject::Create("Shown", parent)->Add<SpriteRenderer>();
        renderer->sprite = Content::Get<Sprite>(sprite);
        renderer->color = color;
        return renderer;
    }

    static Color At(float x, float y) { return Screenshot::Take().At(Camera::Main()->WorldToScreen({x, y})); }
};

TEST_F(DrawingTest, OrdersByLayerThenOrderThenDepthWithScreenSpaceOnTop) {
    const auto red = Show("white", RED);
    const auto green = Show("white", GREEN);
    // With layer, order and depth all equal, the sprite created later covers the other. The
    // changes below each bring in a stronger rule that overturns the result before: depth, then
    // order, then layer.
    EXPECT_THAT(At(0, 0), Is(GREEN));
    red->Object().SetPosition(Vec3(0, 0, -1));
    EXPECT_THAT(At(0, 0), Is(RED));
    green->sortingOrder = 1;
    EXPECT_THAT(At(0, 0), Is(GREEN));
    red->sortingLayer = "Effects";
    EXPECT_THAT(At(0, 0), Is(RED));

    const auto group = SceneObject::Create("Group");
    group->Add<SortingGroup>();
    // The group was given no layer or order of its own, so red loses the lead that "Effects" gave
    // it, and green's order of 1 wins.
    red->Object().SetParent(group);
    EXPECT_THAT(At(0, 0), Is(GREEN)) << "a member sorts as its group does";

    const auto sketch = SceneObject::Create("Sketch")->Add<Sketch>();
    sketch->sortingLayer = "Background";
    sketch->draw = [](Painter& painter) { painter.FillRect({{0, 0}, Screen::Size()}, BLUE); };
    EXPECT_THAT(At(0, 0), Is(BLUE));
    sketch->SetEnabled(false);
    // No step follows, so the next picture must already leave out an object whose destruction is
    // still pending.
    green->Object().Destroy();
    EXPECT_THAT(At(0, 0), Is(RED));
}

TEST_F(DrawingTest, TintsBlendsAndAddsLight) {
    Show("white", BLUE);
    const auto top = Show("white", RED.WithAlpha(0.5f));
    EXPECT_THAT(At(0, 0), Is(Color{0.5f, 0, 0.5f}));
    top->additive = true;
    // Added light keeps what lies beneath: the blue stays at 1, where blending halved it.
    EXPECT_THAT(At(0, 0), Is(Color{0.5f, 0, 1}));
    top->additive = false;
    top->color = {0.5f, 0, 0, 3};
    EXPECT_THAT(At(0, 0), Is(Color{0.5f, 0, 0})) << "alpha above 1 counts as 1";
}

TEST_F(DrawingTest, GreysOutAndFillsRealArt) {
    const auto hero = Show("heroes/nubbin");
    hero->Object().SetLocalScale(6);
    const Color cloak = At(-1, 3.5f);
    // A black or grey pixel would pass the grey check by itself, so the spot has to be plainly
    // colored first.
    ASSERT_GT(cloak.g, cloak.b + 0.2f);

    hero->greyOut = 1;
    const float grey = 0.3f * cloak.r + 0.59f * cloak.g + 0.11f * cloak.b;
    EXPECT_THAT(At(-1, 3.5f), Is(Color{grey, grey, grey}));

    hero->greyOut = 0;
    hero->colorFactor = 0.5f;
    hero->effectColor = BLUE;
    EXPECT_THAT(At(-1, 3.5f), Is(Math::Mix(cloak, BLUE, 0.5f)));
    // At scale 6 this point is inside the sprite's rectangle but outside its figure: the effect
    // color must leave transparent pixels alone.
    EXPECT_THAT(At(-6, 3.5f), Is(Color::BLACK));
}

TEST_F(DrawingTest, MirrorsScrollsTilesAndFollowsTheDrawOffset) {
    const auto halves = Show("halves");
    EXPECT_THAT(At(-1, 0), Is(RED));
    halves->flipX = true;
    EXPECT_THAT(At(-1, 0), Is(GREEN));
    // The negative scale mirrors a second time and cancels flipX.
    halves->Object().SetLocalScale({-1, 1, 0});
    EXPECT_THAT(At(-1, 0), Is(RED));

    halves->textureOffset.x = 0.25f;
    // The offset counts in picture widths. The point x = -0.5 is 0.375 of the way across, and
    // 0.625 with the offset, in the green half. At 1.5 the sum is 0.875 + 0.25 = 1.125, which
    // wraps round to 0.125, red.
    EXPECT_THAT(At(-0.5f, 0), Is(GREEN));
    EXPECT_THAT(At(1.5f, 0), Is(RED));

    halves->textureOffset.x = 0;
    halves->fill = SpriteRenderer::Fill::TILED;
    halves->size = Vec2(8, 2);
    // Two copies of 4 units fill the width of 8. The point x = -1 lies 3 units into the first
    // copy, green, and x = 1 lies 1 unit into the second, red. A stretched picture would show the
    // opposite colors.
    EXPECT_THAT(At(-1, 0), Is(GREEN));
    EXPECT_THAT(At(1, 0), Is(RED));

    halves->Object().SetDrawOffset({0, 5});
    // The draw offset lifts the picture by 5 units, while the bounds stay with the object.
    EXPECT_THAT(At(1, 5), Is(RED));
    EXPECT_EQ(halves->WorldBounds().Center(), Vec2(0, 0));
}

TEST_F(DrawingTest, MasksShowTheInsideOrTheOutside) {
    Show("white", BLUE)->size = Vec2(20, 20);
    const auto masked = Show("white", RED);
    masked->size = Vec2(10, 10);
    // The mask covers y from 2 to 4. Both other sprites reach y = 3 and y = -3, so the two points
    // differ in nothing but the mask.
    Place("Mask: { position: [0, 3], components: { SpriteMask: { sprite: white } } }");

    masked->masking = Masking::INSIDE;
    EXPECT_THAT(At(0, 3), Is(RED));
    EXPECT_THAT(At(0, -3), Is(BLUE));
    masked->masking = Masking::OUTSIDE;
    EXPECT_THAT(At(0, 3), Is(BLUE));
    EXPECT_THAT(At(0, -3), Is(RED));
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirRenderer) {
    const Bounds screen{{0, 0}, Screen::Size()};
    SceneObject::Create("Clipped")->Add<Sketch>()->draw = [&](Painter& painter) {
        painter.PushClip({{0, 0}, {100, 100}});
        painter.PushClip({{50, 50}, {200, 200}});
        painter.FillRect(screen, RED);
        // The first two clips leave 50 to 100, which this one does not touch, so green paints
        // nothing. None of the three is popped, yet the next renderer can paint at 210, because
        // its clipping starts afresh.
        painter.PushClip({{150, 150}, {160, 160}});
        painter.FillRect(screen, GREEN);
    };
    SceneObject::Create("Next")->Add<Sketch>()->draw = [](Painter& painter) {
        painter.FillRect({{200, 200}, {220, 220}}, BLUE);
    };
    const Screenshot shot = Screenshot::Take();
    EXPECT_THAT(shot.At({75, 75}), Is(RED));
    EXPECT_THAT(shot.At({25, 25}), Is(Color::BLACK));
    EXPECT_THAT(shot.At({155, 155}), Is(Color::BLACK));
    EXPECT_THAT(shot.At({210, 210}), Is(BLUE));
}

TEST_F(DrawingTest, LinesBlendTheirEndsAndMeshesMapTheirPicture) {
    AddContent("assets: { Halves: { type: Material, sprite: halves } }");
    Place(R"(
        Line:
          components:
            LineRenderer: { points: [[-10, 5], [0, 5], [0, 5], [10, 5]], startWidth: 1, endWidth: 1,
                            startColor: '#ff0000', endColor: '#0000ff' }
        Triangle:
          components:
            MeshRenderer:
              material: Halves
              mesh: { vertices: [[0, 0], [8, 0], [0, -8]], uvs: [[0, 1], [1, 1], [0, 0]], triangles: [0, 1, 2] })");
    // This point is 5 of 20 units along, a quarter of the way from red to blue. The blend goes by
    // length, so the doubled point in the middle, a piece of length zero, must not shift the
    // colors.
    EXPECT_THAT(At(-5, 5), Is(Color{0.75f, 0, 0.25f}));
    EXPECT_THAT(At(-5, 6), Is(Color::BLACK));
    // Here u is x / 8: 2 gives 0.25, in the red half, and 6 gives 0.75, in the green one. The
    // point (6, -6) lies past the slanted edge, where x - y exceeds 8.
    EXPECT_THAT(At(2, -1), Is(RED));
    EXPECT_THAT(At(6, -1), Is(GREEN));
    EXPECT_THAT(At(6, -6), Is(Color::BLACK));
}

TEST_F(DrawingTest, TrailFollowsItsObjectAndWearsOff) {
    const auto orb = Place("Orb: { components: { TrailRenderer: { endWidth: 0.35, endColor: white } } }");
    Step();
    orb->SetPosition(Vec2(8, 0));
    Step();
    // The orb has no sprite and was at 0 in one frame and at 8 in the next, so it is the trail
    // that whitens the point between.
    EXPECT_THAT(At(4, 0), Is(Color::WHITE));
    Advance(0.5f);
    EXPECT_THAT(At(4, 0), Is(Color::BLACK));
}

TEST_F(DrawingTest, VignetteTintsTheCornersOnly) {
    Camera::Main()->Object().Add<Vignette>()->intensity = 0.42f;
    EXPECT_GT(At(15.5f, 11.5f).r, 0.25f);
    EXPECT_THAT(At(0, 0), Is(Color::BLACK));
}

TEST_F(DrawingTest, PuppetAtRestLooksLikeItsFigureAndMovesByItsParts) {
    const auto hero = Place("Hero: { scale: 6, position: [0, -8], sprite: heroes/nubbin }");
    // Flipping before both pictures means that the parts must match the figure mirrored, positions
    // included.
    hero->Get<SpriteRenderer>()->flipX = true;
    const Screenshot whole = Screenshot::Take();
    hero->Add<Puppet>();
    const Screenshot assembled = Screenshot::Take();
    int differing = 0;
    for (int x = 0; x < whole.Width(); ++x) {
        for (int y = 0; y < whole.Height(); ++y) {
            // The comparison adds 0 or 1. Fewer than 20 of the 76,800 pixels may differ.
            differing += std::abs(whole.At(Vec2(x, y)).g - assembled.At(Vec2(x, y)).g) > 0.2f;
        }
    }
    EXPECT_LT(differing, 20);

    ASSERT_THAT(At(0, 3), testing::Not(Is(Color::BLACK)));
    hero->FindDescendant("head")->SetLocalScale(0);
    EXPECT_THAT(At(0, 3), Is(Color::BLACK));
    // The hero's own renderer still governs the picture, so switching it off hides the parts too.
    hero->Get<SpriteRenderer>()->SetEnabled(false);
    EXPECT_THAT(At(1, -4.5f), Is(Color::BLACK));
}

TEST_F(DrawingTest, SixHundredSpritesOfOneFolderTakeOneDrawCall) {
    for (int i = 0; i < 600; ++i) {
        const auto peg = Show(i % 2 ? "pegs/regular" : "pegs/crit", Color::WHITE.WithAlpha(i % 3 ? 1 : 0.5f));
        // Sprite, alpha and additive light change at different intervals, so neighbors keep
        // differing in them, and none of these differences may start a new draw call.
        peg->additive = i % 7 == 0;
        peg->Object().SetPosition(Vec2(i % 30 - 15, i / 30 - 10));
    }
    EXPECT_EQ(Screenshot::Take().DrawCalls(), 1);
}

TEST_F(DrawingTest, APageLeavesTheDeviceWhenTheFirstPictureOfANewSceneDoesNotDrawIt) {
    AddContent(R"(
        scenes:
          Bare: { Camera: { components: { Camera: {} } } }
          Pegs: { Camera: { components: { Camera: {} } }, Peg: { sprite: pegs/regular } })");
    // These handles point to the sprites, which outlast the objects that a scene load removes, so
    // their pages can still be asked about afterwards.
    const Ref<Sprite> sky = Show("title/sky")->sprite;
    const Ref<Sprite> peg = Show("pegs/regular")->sprite;
    const Ref<Sprite> orb = Content::Get<Sprite>("orbs/bad-penny");
    EXPECT_FALSE(sky->Page().IsOnDevice());
    Screenshot::Take();
    EXPECT_TRUE(sky->Page().IsOnDevice());
    EXPECT_TRUE(peg->Page().IsOnDevice());

    LoadScene("Pegs");
    Screenshot::Take();
    EXPECT_FALSE(sky->Page().IsOnDevice()) << "a picture of its own";
    EXPECT_TRUE(peg->Page().IsOnDevice()) << "an atlas page that the new scene draws too";

    const auto late = Show("orbs/bad-penny");
    Screenshot::Take();
    // Pages are given up at the first picture of a new scene. This one arrived later, so going
    // undrawn in the following picture does not cost it its place.
    late->SetEnabled(false);
    Screenshot::Take();
    EXPECT_TRUE(orb->Page().IsOnDevice()) << "a page first drawn later in the scene stays with it";

    LoadScene("Bare");
    Screenshot::Take();
    EXPECT_FALSE(peg->Page().IsOnDevice()) << "an atlas page is released like any other";
    EXPECT_FALSE(orb->Page().IsOnDevice());
}

TEST_F(DrawingTest, FeedbackFlashesAndSwellsThePictureAloneThenSettles) {
    const auto peg = Place(R"(
        Peg:
          sprite: white
          components:
            FeedbackPlayer:
              effects: [{ kind: SWELL, strength: 1 }, { kind: FLASH, strength: 1, color: '#ff0000' }])");
    peg->Get<FeedbackPlayer>()->Play();
    // The sprite itself ends at x = 1, so red at 1.5 proves swelling and flash together, in the
    // first picture after Play.
    EXPECT_THAT(At(1.5f, 0), Is(RED));
    EXPECT_EQ(peg->LocalScale(), Vec3(1));
    Advance(0.3f);
    EXPECT_THAT(At(1.5f, 0), Is(Color::BLACK));
    EXPECT_THAT(At(0.5f, 0), Is(Color::WHITE));
}

}  // namespace
