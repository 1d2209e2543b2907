/*
 * Walks through the pause menu, its options and book, the tutorial lessons and the modal panel as
 * a player would, pressing buttons by name. The window tests repeat for each device of the base
 * fixture, and branch where a pointer lacks an action that keys and pads have. Results are read
 * from the time scale, stored preferences, the static flags of the windows and the list of things
 * that can still be pressed. A second fixture draws the starting orbs of each class to check the
 * order of the first lessons.
 */
#include "hud/pause/PauseMenu.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/pause/ModalPanel.h"
#include "hud/pause/TutorialWindow.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "run/data/ClassLoadoutData.h"
#include "run/deck/DeckManager.h"
#include "run/saving/SaveManager.h"
#include "support/MenuTest.h"

namespace {

class WindowsTest : public EachDeviceTest {
protected:
    WindowsTest() {
        // The scene has to exist before the menu that names it as its main menu, because
        // abandoning a run loads it.
        AddContent("scenes: { Away: { Nothing: {} } }");
        menu = Place("PauseMenu: { base: PauseMenu, components: { PauseMenu: { mainMenuScene: Away } } }")
                   ->Get<PauseMenu>();
    }

    /// A pointer would press the header's button, which is not on this stage.
    void Pause() { hands.UsePointer() ? menu->Pause() : hands.Tap("Pause"); }

    Ref<PauseMenu> menu;
};
FOR_EACH_DEVICE(WindowsTest);

TEST_P(WindowsTest, PausesReadsTheBookAndResumes) {
    Pause();
    EXPECT_EQ(Time::Scale(), 0);

    Press("OpenHowToPlay");
    // The book opens on page 1, so five presses reach page 6 of 6; going back one page before
    // closing shows that the last page is no dead end.
    for (int page = 1; page < 6; ++page) Press("Next");
    EXPECT_EQ(Find("PageNumber")->Get<Text>()->GetText(), "6/6");
    Press("Previous");
    Press("Close");

    Press("Resume");
    EXPECT_FALSE(PauseMenu::Paused);
    EXPECT_EQ(Time::Scale(), 1);
    // Nothing may stay pressable after resuming, or a closed window would still take input during
    // play.
    EXPECT_THAT(Interface::Pressables(), testing::IsEmpty());
}

TEST_P(WindowsTest, AbandoningAsksFirstThenDeletesTheRunAndEndsTheStreak) {
    int deletions = 0;
    // Counts the requests to delete a run, so the test does not depend on a save being there.
    SaveManager::OnDeleteRequested.Add(&listener, [&] { ++deletions; });
    // Starts above zero so that the 0 read at the end can only come from giving up.
    Preferences::SetInt("ReachedBossStreak", 2);
    Pause();
    Press("Abandon");
    Press("KeepGoing");
    EXPECT_EQ(deletions, 0);

    // Pressed again without pausing anew: declining the question must leave the pause menu open
    // beneath it.
    Press("Abandon");
    Press("GiveUp");
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(Preferences::GetInt("ReachedBossStreak"), 0);
    EXPECT_EQ(Scenes::Active()->Name(), "Away");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(WindowsTest, ConfirmingShotsSurvivesACancelAndPausingWhenAwayLeavesItAlone) {
    Pause();
    Press("ConfirmShots/Toggle");
    Press("PauseWhenAway/Toggle");
    Press("PauseWhenAway/Toggle");
    EXPECT_EQ(Preferences::GetInt("PauseOnFocusLost"), 1);
    Press("OpenOptions");
    Press("Cancel");
    EXPECT_FALSE(PauseMenu::Paused);
    // The toggle was pressed before the options opened, so cancelling the options must not roll it
    // back.
    EXPECT_TRUE(UI::ControllerInputManager::RequireConfirmationToFireSetting());

    Pause();
    Press("PauseWhenAway/Toggle");
    Press("Resume");
    VirtualInput::SetFocus(false);
    Step(2);
    EXPECT_TRUE(PauseMenu::Paused);
}

TEST_P(WindowsTest, ResumingFromDeepInsideClosesEveryWindow) {
    Pause();
    Press("OpenOptions");
    Press("MoreButton");
    // Resumes by code with two windows still open on top of the menu. Both must close with it, and
    // the selection must be emptied so that keys do not act on a hidden button.
    menu->Resume();
    Step();
    EXPECT_THAT(Interface::Pressables(), testing::IsEmpty());
    EXPECT_EQ(SelectedName(), "");

    Pause();
    Press("OpenOptions");
    Press("MoreButton");
    Press("Cancel");
    EXPECT_TRUE(Find("MoreButton")) << "one press of the cancel key closes one window";
}

TEST_P(WindowsTest, ALessonStopsTheGameOnceAndCanBeReadToItsEnd) {
    AddContent(
        "scenes: { Lesson: { InputSystem: { base: InputSystem }, Camera: { components: { Camera: {} } }, Pause: { "
        "base: PauseMenu }, Tutorials: { base: Tutorials } } }");
    LoadScene("Lesson");
    Step();
    const auto orb = Place(
        "Orb: { components: { TutorialElement: { prefSaveKey: Seen, _tutorialTextLocKey: [basics_aim, basics_pegs] } } "
        "}");
    // Raising the draw event is what opens the lesson; the orb's element carries two pages and the
    // key under which the lesson counts as seen.
    DeckManager::onBallDrawn(orb);
    // Neither action may get past an open lesson: speeding up would set time running again, and
    // pausing would lay the menu over it.
    if (!hands.UsePointer()) {
        hands.Tap("Speedup");
        hands.Tap("Pause");
    }
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(PauseMenu::Paused);

    Press("Next");
    Press("Previous");
    Press("Next");
    Press("Finish");
    EXPECT_EQ(Time::Scale(), 1);
    // These flags are static and outlive the window, so one left set would go on blocking things
    // after the lesson.
    EXPECT_FALSE(Tutorial::TutorialWindow::wasOpenThisFrame);
    EXPECT_FALSE(PauseMenu::PauseBlock);

    // The same orb again stays silent because its key was stored by the first lesson.
    DeckManager::onBallDrawn(orb);
    EXPECT_FALSE(Tutorial::TutorialWindow::isOpen);
}

TEST_P(WindowsTest, TheModalPanelGivesOnlyItsLatestAnswers) {
    const auto modal = Place("Modal: { base: ModalPanel }")->Get<ModalPanel>();
    std::string answers;
    // Every question passes fresh callbacks. The answers add up to "yn", so the second question
    // does not also run the first one's callbacks, and confirming the notice adds no further "y".
    const auto ask = [&] {
        modal->Choice(
            "Sure?", [&] { answers += "y"; }, [&] { answers += "n"; });
    };
    ask();
    Press("YesButton");
    ask();
    Press("NoButton");
    modal->Notify("Done.");
    EXPECT_FALSE(Find("NoButton"));
    Press("YesButton");
    EXPECT_EQ(answers, "yn");
    EXPECT_FALSE(modal->Object().IsActive());
}

TEST_P(WindowsTest, ANoticeOfAnyLengthFitsTheSmallestWindowAndClosesThere) {
    const auto modal = Place("Modal: { base: ModalPanel }")->Get<ModalPanel>();
    // The ninety letters in the path form one long word without a space, which is harder to fit
    // than ordinary text.
    const std::string paragraph =
        fmt::format("Your profile could not be read. It is left untouched in /home/{}/saves.", std::string(90, 'n'));
    std::string notice = paragraph;
    for (int more = 0; more < 5; ++more) notice += "\n\n" + paragraph;
    // One panel is reused from the largest window to the smallest, so each notice has to be laid
    // out anew for its size.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{480, 270}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        modal->Notify(notice);
        Step();
        const Bounds window = Interface::ScreenArea(RectTransform::Of(*Find("Window")));
        EXPECT_GE(window.min.x, 0);
        EXPECT_GE(window.min.y, 0);
        EXPECT_LE(window.max.x, width);
        EXPECT_LE(window.max.y, height);
        const auto view = Find("Words");
        ASSERT_TRUE(view);
        const auto words = view->Get<ScrollView>();
        // 1 is the top of the text. A new notice must start there even though the previous round
        // may have scrolled down.
        EXPECT_FLOAT_EQ(words->VerticalPosition(), 1);
        if (!hands.UsePointer()) {
            hands.Tap("UIVertical", -1);  // reads on
            EXPECT_LT(words->VerticalPosition(), 1);
        }
        Press("YesButton");
        EXPECT_FALSE(modal->Object().IsActive());
    }
}

/// A new player's first battle, drawn in the order of a class's deck but for one orb that comes first.
class FirstLessonsTest : public MenuTest, public testing::WithParamInterface<std::tuple<int, int>> {
public:
    // The parameters are generated from this number before any deck can be looked at; the test
    // then asserts that the deck really has this size.
    static constexpr int DECK_SIZE = 4;
};
INSTANTIATE_TEST_SUITE_P(EveryClassAndFirstOrb, FirstLessonsTest,
                         testing::Combine(testing::Range(0, Nubbin::ClassSystem::CLASS_COUNT),
                                          testing::Range(0, FirstLessonsTest::DECK_SIZE)));

TEST_P(FirstLessonsTest, TheFirstOrbTeachesTheBasicsButAKnifeDrawnFirstTeachesItselfFirst) {
    const auto [playerClass, first] = GetParam();
    // Taken by value, so reordering the orbs below leaves the shared class data as it was.
    auto orbs = Content::All<Nubbin::ClassSystem::ClassLoadoutData>().at(playerClass)->StartingOrbs;
    ASSERT_EQ(orbs.size(), DECK_SIZE);
    const auto drawnFirst = orbs.begin() + first;
    const auto knife = Content::GetTemplate("Dagger1");
    // An orb gives one lesson under one key, so the knife drawn first still teaches itself before the basics.
    const bool isKnifeFirst = *drawnFirst == knife;
    // Moves one orb to the front and keeps the order of the rest: with first = 2, A B C D becomes
    // C A B D. With first = 0 nothing changes.
    std::rotate(orbs.begin(), drawnFirst, drawnFirst + 1);

    Place("Tutorials: { base: Tutorials }");
    Step();
    std::vector<std::string> firstPages;
    for (const auto& orb : orbs) {
        DeckManager::onBallDrawn(Instantiate(orb));
        Step();
        // An orb without a lesson adds an empty string, which keeps the pages in step with the
        // orbs. An open lesson is finished before the next draw so that the next one can show.
        firstPages.push_back(Tutorial::TutorialWindow::isOpen ? Find("Lesson")->Get<Text>()->GetText() : "");
        if (Tutorial::TutorialWindow::isOpen) Scenes::Find<Tutorial::TutorialWindow>()->FinishTutorial();
        Step();
    }
    SCOPED_TRACE(orbs.front()->Name());
    EXPECT_EQ(firstPages.front(), Strings::Translate(isKnifeFirst ? "Tutorial/crit_orb" : "Tutorial/basics_aim"));
    EXPECT_EQ(std::ranges::count(firstPages, Strings::Translate("Tutorial/basics_aim")), 1);
    // The comparison gives 0 or 1, so two knives in a deck still mean a single lesson.
    EXPECT_EQ(std::ranges::count(firstPages, Strings::Translate("Tutorial/crit_orb")),
              std::ranges::count(orbs, knife) > 0);
}

}  // namespace
