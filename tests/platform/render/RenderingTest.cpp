/*
 * Checks the numbers behind the picture without reading pixels: camera conversions, window sizes,
 * puppet joints and bounds, particle timing and the palette audit. Most of it works on content
 * written inline and compares positions within a thousandth of a unit.
 */
#include <fstream>

#include "platform/render/ArtAudit.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Puppet.h"
#include "platform/render/Screen.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P2(IsNear, x, y, "") { return Math::Distance(arg, Vec2(x, y)) < 1e-3f; }

using RenderingTest = GameTest;

TEST_F(RenderingTest, CameraConvertsBothWaysAndKeepsTheBoardInViewOnAnyScreen) {
    Place("Camera: { position: [0, 2, -10], components: { Camera: {} } }");
    const Ref<Camera> camera = Camera::Main();
    // The camera's center (0, 2) falls on pixel (640, 360). One unit right and one up add 30
    // pixels each, as 720 pixels show 24 units.
    EXPECT_THAT(camera->WorldToScreen({1, 3}), IsNear(670, 390));
    EXPECT_THAT(camera->ScreenToWorld({670, 390}), IsNear(1, 3));

    Screen::SetSize(2400, 1200);
    // At least 32 by 24 units stay in view. The wide screen keeps the height, 2 + 12 = 14, and
    // shows 24 units to either side. The square one keeps 16 to either side and grows upward to 2
    // + 16 = 18.
    EXPECT_THAT(camera->View().max, IsNear(24, 14));
    Screen::SetSize(800, 800);
    EXPECT_THAT(camera->View().max, IsNear(16, 18));
}

TEST(ScreenTest, AWindowKeepsItsSizeWhereTheDisplayHoldsItAndItsShapeWhereNot) {
    // A window that is too large shrinks by the tighter ratio: 1280 by 720 in a room 705 high is
    // scaled by 705 / 720, so 1253.3 becomes 1253. The third number comes from the wanted size,
    // not the room. In 400 by 300 the shape would need 400 by 225, and the smallest window applies
    // instead.
    const struct {
        Resolution wanted, room, fitted;
    } cases[] = {
        {{1280, 720, 60}, {1920, 1050, 0}, {1280, 720, 60}},      {{1280, 720, 0}, {1280, 720, 0}, {1280, 720, 0}},
        {{1280, 720, 0}, {1024, 768, 0}, {1024, 576, 0}},         {{1280, 720, 0}, {1366, 705, 0}, {1253, 705, 0}},
        {{1920, 1080, 0}, {1024, 768, 0}, {1024, 576, 0}},        {{1600, 1200, 0}, {1280, 720, 0}, {960, 720, 0}},
        {{1280, 720, 0}, {400, 300, 0}, Screen::SMALLEST_WINDOW},
    };
    for (const auto& [wanted, room, fitted] : cases) {
        EXPECT_EQ(Screen::FittedWindow(wanted, room), fitted)
            << wanted.width << "x" << wanted.height << " in " << room.width << "x" << room.height;
    }
}

TEST_F(RenderingTest, PuppetTemplateHasItsPartsAtTheirJointsAndTheWholeFiguresBounds) {
    AddContent(R"(
        templates:
          TestHero:
            sprite: heroes/nubbin
            components: { Puppet: {} }
            children: { head: { children: { Hat: {} } } })");
    // The parts exist in the template before anything is instantiated. The content lists "head"
    // directly under the hero, yet it ends up below "body".
    ASSERT_TRUE(Content::GetTemplate("TestHero")->FindChild("body/head/eyes"));

    const auto hero = Instantiate(Content::GetTemplate("TestHero"));
    const auto head = hero->Get<Puppet>()->Part("head");
    EXPECT_EQ(head, hero->FindChild("body/head"));
    EXPECT_TRUE(head->FindChild("Hat"));
    EXPECT_THAT(head->Position(), IsNear(0, 62 / 60.0f));

    const auto renderer = hero->Get<SpriteRenderer>();
    renderer->SetEnabled(false);
    hero->SetLocalScale({-2, 2, 0});
    // Bounds are there even with the renderer off, and a negative scale must not turn them inside
    // out: min stays the lower left corner and the size positive.
    EXPECT_THAT(renderer->WorldBounds().min, IsNear(-2.5f, -20 / 60.0f));
    EXPECT_THAT(renderer->WorldBounds().Size(), IsNear(5, 6));
}

TEST_F(RenderingTest, ParticlesChangeNeitherChanceNorTimingWhetherOrNotTheyAreMade) {
    const auto play = [this](VideoMode video, int particles) {
        ApplicationOptions options = Headless();
        options.video = video;
        Relaunch(options);
        const auto sparks = Place(R"(
            Sparks:
              components:
                ParticleEmitter: { sprites: [fx/spark], burst: 12, lifetime: [0.2, 0.5], ending: DESTROY })");
        Step();
        EXPECT_EQ(sparks->Get<ParticleEmitter>()->ParticleCount(), particles);
        EXPECT_TRUE(StepUntil([&] { return !sparks; }, 0.6f));
        return std::tuple(Time::FrameCount(), Random::Rules().Next(), Random::Looks().Next());
    };
    // Each run relaunches, so it does not matter which argument is evaluated first. Frame count
    // and the next number of both random streams must agree, although one run makes no particles.
    EXPECT_EQ(play(VideoMode::HEADLESS, 0), play(VideoMode::OFFSCREEN, 12));
}

TEST_F(RenderingTest, UnknownSortingLayerIsAContentError) {
    EXPECT_THROW(Place("Thing: { components: { SpriteRenderer: { sortingLayer: Nowhere } } }"), ContentError);
}

TEST_F(RenderingTest, AuditNamesColorsOutsideThePalette) {
    std::ofstream(DataFolder() / "odd.svg")
        << "<svg>\n<path fill='#FFF' stroke=\"#221a2e\" stroke-width='4' fill-rule='evenodd'/>\n"
           "<path fill='url(#abc)' style='stroke: red'/>\n<stop stop-color='#123456'/></svg>";
    EXPECT_THAT(FindColorsOutsidePalette(DataFolder()),
                ElementsAre(HasSubstr("odd.svg:3: red"), HasSubstr("odd.svg:4: #123456")));
}

}  // namespace
