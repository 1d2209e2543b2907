/*
 * Checks small interface parts one at a time on a canvas built from a line of YAML: buttons, the
 * paged carousel, scroll views, fades and moving text. Each test sets a part going through its own
 * methods or a simulated device, lets time pass and compares sizes, positions or alpha with the
 * state of rest. Several interrupt an animation on purpose, since a part must return to rest even
 * then. The carousel tests compare whole pages as short strings made of icon names and arrows.
 */
#include "frontend/input/SelectableObjectContainer.h"
#include "hud/widgets/ButtonHandleHover.h"
#include "hud/widgets/FadeCurtain.h"
#include "hud/widgets/ImageCarousel.h"
#include "platform/input/VirtualInput.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollView.h"
#include "support/MenuTest.h"

namespace {

using NubbinUI::LoadoutManager::ImageCarousel;

class WidgetsTest : public MenuTest {
protected:
    // The doubled braces are escapes of the formatter and come out as single ones. The first child
    // of the canvas is returned, so the snippet should describe one object.
    Ref<SceneObject> PlaceOnCanvas(std::string_view yaml) {
        return Place(fmt::format("Canvas: {{ base: ScreenCanvas, children: {{ {} }} }}", yaml))->Child(0);
    }

    /// Buttons named by the letters given.
    static ImageCarousel::Icons MakeIcons(std::string_view letters, Ref<SceneObject> parent) {
        ImageCarousel::Icons icons;
        for (const char letter : letters) {
            icons.push_back(Instantiate(Content::GetTemplate("IconButton"), {.parent = parent}));
            icons.back()->SetName({letter});
        }
        return icons;
    }

    // Writes the visible page as text: "<" for an active up arrow, the names of the active icons,
    // ">" for an active down arrow. The first of two pages may read "abcde>" and the second "<f".
    static std::string Shown(const ImageCarousel& carousel) {
        std::string letters = carousel.upArrow->Object().IsActive() ? "<" : "";
        for (const auto& icon : carousel.Elements()) letters += icon->IsActive() ? icon->Name() : "";
        return letters + (carousel.downArrow->Object().IsActive() ? ">" : "");
    }
};

TEST_F(WidgetsTest, AButtonHighlightedOverAndOverReturnsToItsSize) {
    const auto button = PlaceOnCanvas("Play: { base: MenuButton }");
    const auto hover = button->Get<UI::ButtonHandleHover>();
    for (int i = 0; i < 2; ++i) {
        hover->Highlight();
        Advance(0.3f);
        // A second highlight must not take the grown size for the resting one, which would give
        // 1.04 * 1.04 instead of 1.04.
        hover->Highlight();
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1.04f);
        hover->UnHighlight();
        // Two frames are far shorter than the waits used for growing and settling, so the second
        // round begins soon after the release, before the button is given that time.
        Step(2);
    }
    Advance(0.3f);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
}

TEST_F(WidgetsTest, AButtonThatClosesItsOwnPanelDoesNotDrift) {
    const auto arrow = PlaceOnCanvas("Arrow: { base: RightArrow }");
    for (const auto device : {Hands::Device::MOUSE, Hands::Device::GAMEPAD}) {
        Hands hands = PickUp(device);
        Selection::Set(arrow);
        ASSERT_TRUE(hands.Press(arrow));
        // Switching the arrow off right after the press cuts its movement short. Any offset left
        // behind would show up at the end, and could add up over the two devices.
        arrow->SetActive(false);
        arrow->SetActive(true);
        Advance(0.2f);
        EXPECT_FLOAT_EQ(arrow->LocalPosition().x, 0);
    }
}

TEST_F(WidgetsTest, AListPagesAsIconsComeAndGo) {
    const auto carousel = PlaceOnCanvas("List: { base: ImageCarousel }")->Get<ImageCarousel>();
    carousel->Initialize();
    EXPECT_EQ(Shown(*carousel), "");
    carousel->Initialize(MakeIcons("abcde", Find("Icons")));
    EXPECT_EQ(Shown(*carousel), "abcde");

    const auto sixth = MakeIcons("f", Find("Icons")).front();
    carousel->AddElement(sixth);
    // A page holds five icons. The sixth opens a second page and the list turns to it, so the
    // newcomer is seen.
    EXPECT_EQ(Shown(*carousel), "<f");
    Step();
    ASSERT_TRUE(PickUp(Hands::Device::MOUSE).Press(Find("PreviousPage")));
    EXPECT_EQ(Shown(*carousel), "abcde>");
    carousel->ShowNextPage();
    // Takes away the last icon of the page on view; the list must fall back to the first page and
    // drop both arrows.
    carousel->RemoveElement(sixth);
    EXPECT_EQ(Shown(*carousel), "abcde");
}

TEST_F(WidgetsTest, ThePadPagesThroughCategoriesAndBackFromAnEmptyOne) {
    const auto carousel = PlaceOnCanvas("List: { base: ImageCarousel }")->Get<ImageCarousel>();
    carousel->CreateCategory(MakeIcons("abcdefg", Find("Icons")), "Common");
    carousel->CreateCategory(MakeIcons("xyz", Find("Icons")), "Rare");
    carousel->CreateCategory({}, "Secret");
    // Called once the categories are complete. Categories do not share pages, so seven, three and
    // no icons make four pages: abcde, fg, xyz and an empty one.
    carousel->BuildNavigationPreprocessedPages();
    Hands pad = PickUp(Hands::Device::GAMEPAD);
    carousel->SelectFirstVisibleObject();
    pad.Tap("UIHorizontal");
    EXPECT_EQ(SelectedName(), "b");

    for (const auto& [icons, title] : {std::pair{"<fg>", "Common"}, {"<xyz>", "Rare"}, {"<", "Secret"}}) {
        pad.Tap("CatalogPageRight");
        EXPECT_EQ(Shown(*carousel), icons);
        EXPECT_EQ(carousel->categoryText->GetText(), title);
    }
    // An empty page offers nothing to select, so the container must not hold on to an icon of the
    // page before. Paging back then selects the first icon, x.
    EXPECT_FALSE(carousel->Get<NubbinUI::ControllerSupport::SelectableObjectContainer>()->selectableObject);
    pad.Tap("CatalogPageLeft");
    EXPECT_EQ(Shown(*carousel), "<xyz>");
    EXPECT_EQ(SelectedName(), "x");
}

TEST_F(WidgetsTest, EachKindOfListScrollsToWhatThePadSelects) {
    Hands pad = PickUp(Hands::Device::GAMEPAD);
    // Three different components do the same job, the last of them sitting on the content rather
    // than on the view.
    for (const char* follower :
         {"components: { AutoScrollRect: { m_templateScrollRect: . } }",
          "components: { ScrollBarContentScroller: { ContentPanel: Content, ScrollRectTransform: . } }",
          "children: { Viewport/Content: { components: { EnsureGridItemIsVisible: {} } } }"}) {
        SCOPED_TRACE(follower);
        const auto view = PlaceOnCanvas(fmt::format("List: {{ base: ScrollView, {} }}", follower))->Get<ScrollView>();
        const auto icons = MakeIcons("abcdefghijkl", view->content->Object());
        Step();
        Selection::Set(icons.front());
        // Eleven presses lead from a to l, each with time for the scrolling to catch up before the
        // next.
        for (std::size_t i = 1; i < icons.size(); ++i) {
            pad.Tap("UIVertical", -1);
            Advance(0.4f);
        }
        EXPECT_EQ(SelectedName(), "l");
        EXPECT_TRUE(view->Rect().ContainsWorldPoint(icons.back()->Position()));
        // Destroys the whole canvas, not just the list, so the next round does not share the
        // screen with this one.
        view->Object().Parent()->Destroy();
    }
}

TEST_F(WidgetsTest, FadesEndWhereTheyShould) {
    const auto cover = Place("Cover: { base: SceneFadeIn }")->GetInChildren<Image>();
    const auto card = PlaceOnCanvas("Card: { base: Panel, components: { CanvasGroup: {}, CanvasFadeIn: {} } }");
    Step(2);
    // The two fades run in opposite directions: after two frames the cover is still mostly opaque
    // and the card mostly transparent.
    EXPECT_GT(cover->color.a, 0.5f);
    EXPECT_LT(card->Get<CanvasGroup>()->alpha, 0.5f);
    Advance(1);
    EXPECT_FALSE(cover->IsEnabled());
    EXPECT_EQ(card->Get<CanvasGroup>()->alpha, 1);

    const auto curtain = Place("Curtain: { base: Curtain }")->GetInChildren<NubbinUI::FadeCurtain>();
    curtain->FadeIn(0.6f);
    Advance(0.3f);
    // Turns the fade round halfway through its 0.6 seconds. The wait that follows outlasts what
    // was left of the first fade, which must not bring the alpha back up.
    curtain->FadeOutAndDisableObj();
    Advance(0.6f);
    EXPECT_EQ(curtain->Get<Image>()->color.a, 0);
    EXPECT_FALSE(curtain->Get<Image>()->IsEnabled());
}

TEST_F(WidgetsTest, AWaveRunsThroughTheLettersAndLeavesThemAtRest) {
    const auto label = PlaceOnCanvas("Word: { base: Label, components: { Text: { text: Hello }, SinWaveText: {} } }");
    const auto text = label->Get<Text>();
    Advance(0.4f);
    EXPECT_GT(text->CharacterOffset(0).y, 0);
    // Index 4 is the last letter of Hello: at 0.4 seconds the wave has lifted the first letter but
    // not yet reached this one.
    EXPECT_EQ(text->CharacterOffset(4).y, 0);
    Advance(1);
    EXPECT_GT(text->CharacterOffset(4).y, 0);
    label->SetActive(false);
    Step();
    // Going inactive in mid-wave has to clear the offsets, or the letters would stay crooked.
    EXPECT_EQ(text->CharacterOffset(4).y, 0);
}

TEST_F(WidgetsTest, CreditsRollDownAfterAWait) {
    const auto view =
        PlaceOnCanvas("List: { base: ScrollView, components: { AutoScroll: { scrollSpeed: 1 } } }")->Get<ScrollView>();
    MakeIcons("abcdefghijkl", view->content->Object());
    Advance(1.9f);
    // 1 is the top and 0 the bottom. The list still rests at 1.9 seconds and has rolled all the
    // way by 3.1.
    EXPECT_EQ(view->VerticalPosition(), 1);
    Advance(1.2f);
    EXPECT_NEAR(view->VerticalPosition(), 0, 1e-4);
}

TEST_F(WidgetsTest, ALabelSinksWhileItsButtonIsHeld) {
    const auto button = PlaceOnCanvas(R"(Play: { base: Button, components: { ButtonDownUpHandler: {} },
        children: { Label: { components: { TextReactToButtonPressDepress: { yAmount: 5 } } } } })");
    Step();
    const auto height = [label = button->FindChild("Label")] { return label->LocalPosition().y; };
    // Measured after a frame so that the layout has settled; the checks below compare against this
    // height and not a fixed one.
    const float rest = height();
    VirtualInput::Click(*Interface::PressPoint(*button));
    // Waits for the lowest point, 5 below rest, instead of naming a frame, then allows a short
    // time for the way back up.
    EXPECT_TRUE(StepUntil([&] { return std::abs(height() - (rest - 5)) < 0.01f; }, 1));
    Advance(0.2f);
    EXPECT_NEAR(height(), rest, 0.01f);
}

}  // namespace
