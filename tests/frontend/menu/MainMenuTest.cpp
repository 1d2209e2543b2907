/*
 * Drives the title screen and what hangs on it (character choice, ladder wheel, loadout editor,
 * run summary, victory scene and save notices) through a simulated player who presses controls by
 * name. Results are read from where they end up: the ladder manager, the starting data of the run,
 * the stored profile or the text of the notice panel. Tests about files prepare or damage them
 * first and then call Relaunch and OpenMenu, because problems found while loading are told at the
 * menu. Parameterized fixtures repeat some of the tests for several input devices.
 */
#include "battle/attacks/Attack.h"
#include "board/orbs/PachinkoBall.h"
#include "frontend/loadout/LoadoutEditorItems.h"
#include "frontend/menu/CharacterSelectController.h"
#include "frontend/menu/MainMenuRandomOrbDrop.h"
#include "frontend/menu/SelectableCharacter.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/pause/ModalPanel.h"
#include "hud/pause/TutorialWindow.h"
#include "hud/tooltips/TooltipManager.h"
#include "hud/widgets/ImageCarousel.h"
#include "platform/content/Call.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "playtest/players/Playthrough.h"
#include "playtest/players/Sight.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/ClassLoadoutData.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/Launch.h"
#include "support/FullDisk.h"
#include "support/MenuTest.h"
#include "support/SaveNotices.h"
#include "world/map/MapSaveData.h"

namespace {

using Nubbin::Achievements::AchievementManager;
using Nubbin::ClassSystem::Class;
using NubbinUI::LoadoutManager::ImageCarousel;
using Saving::PersistentPlayerData;

class MainMenuTest : public GameTest {
protected:
    explicit MainMenuTest(Hands::Device device = Hands::Device::MOUSE)
        : player(*this, device, Player::Style::CAREFUL, 1) {}

    // Launches the game, waits for the menu and gives it a second to settle before the device is
    // picked up. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void OpenMenu() {
        LaunchGame();
        ASSERT_TRUE(StepUntil([] { return Sight::IsInScene("MainMenu"); }));
        Advance(1);
        player.GetHands().PickUpDevice();
    }
    // Presses the controls in order, with half a second after each for the screen to change. The
    // first one that does not appear ends the sequence with a description of the screen, since
    // pressing on would only act on the wrong screen; the calling test itself continues.
    void Press(std::initializer_list<std::string_view> controls) {
        for (const auto control : controls) {
            ASSERT_TRUE(player.PressWhenShown(control)) << control << " in " << Player::DescribeScreen();
            Advance(0.5f);
        }
    }
    static Ref<Dedoruzur::DedoruzurManager> Ladder() {
        return Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager");
    }

    /// What the notice on the screen says, if one is shown.
    static std::string Told() {
        // The panel may be in the scene while hidden, so being active is checked too. The empty
        // string means that nothing is being told.
        const auto panel = ModalPanel::InScene();
        return panel && panel->Object().IsActive() ? panel->Object().FindDescendant("Question")->Get<Text>()->GetText()
                                                   : "";
    }

    // The default mark fits copies named like Save_0r.data_bak. Callers that already have the
    // copy's full name pass an empty mark.
    std::string CopyOf(std::string_view name, std::string_view mark = "_bak") const {
        return SaveNotices::NewestCopy(DataFolder() / name, mark);
    }

    // Marks every orb and relic as found. Orbs are recorded by their name string and relics by
    // their effect.
    static void FindEverything() {
        const auto profile = PersistentPlayerData::Instance();
        for (const auto& orb : Content::TemplatesIn(DeckManager::ORB_GROUP)) {
            profile->SetOrbUnlocked(orb->Get<Battle::Attacks::Attack>()->locNameString);
        }
        for (const auto& relic : Content::All<Relics::Relic>()) profile->SetRelicUnlocked(relic->effect);
    }
    static Ref<ImageCarousel> Shelf(std::string_view name) { return Scenes::FindNamed(name)->Get<ImageCarousel>(); }
    Player player;
};

class FirstLaunchTest : public MainMenuTest, public testing::WithParamInterface<Hands::Device> {
protected:
    // GetParam can be used in the constructor because GoogleTest sets the parameter before it
    // creates the fixture.
    FirstLaunchTest() : MainMenuTest(GetParam()) {}

    // True once the player can shoot: in a battle, with an orb that is aiming and no tutorial
    // window open. The reference is tested before it is used, since there may be no orb.
    static bool AimingInBattle() {
        const auto orb = Scenes::Find<PachinkoBall>();
        return Sight::IsInScene("Battle") && orb && orb->IsAiming() && !Tutorial::TutorialWindow::isOpen;
    }
    void Pause() {
        // With a pointer the on-screen button is pressed; the other devices have an action for it
        // and need the same half second that Press allows.
        if (player.GetHands().UsePointer()) return Press({"Pause"});
        player.GetHands().Tap("PauseMenu");
        Advance(0.5f);
    }
};

TEST_P(FirstLaunchTest, ARunAndASettingChangedInItOutliveQuittingTheGame) {
    OpenMenu();
    EXPECT_FALSE(Sight::Control("Continue"));
    ASSERT_TRUE(player.StartRun());
    ASSERT_TRUE(player.PlayUntil(AimingInBattle));
    // Kept as a lambda because the relics are counted twice, and after the relaunch they must be
    // read from the manager that exists then.
    const auto relics = [] { return Content::Get<Relics::RelicManager>("RelicManager")->OwnedRelics().size(); };
    const auto packed = std::pair(DeckManager::DeckSize(), relics());

    const float usualVolume = SettingsManager::Instance->BgmVol();
    Pause();
    Press({"OpenOptions"});
    // A pointer clicks on the slider while the other devices nudge it to the left once, so the new
    // volume differs by device. The test therefore asks only that it is lower and remembers the
    // exact value for after the relaunch.
    if (player.GetHands().UsePointer()) {
        Press({"Slider"});
    } else {
        player.GetHands().Tap("UIHorizontal", -1);
    }
    Press({"Accept"});
    // Play is resumed up to the next aim before quitting, so the setting has to survive the return
    // to the battle as well.
    ASSERT_TRUE(player.PlayUntil(AimingInBattle));
    Pause();
    Press({"QuitToDesktop"});
    EXPECT_TRUE(Application::IsQuitting());
    const float chosenVolume = SettingsManager::Instance->BgmVol();
    EXPECT_LT(chosenVolume, usualVolume);

    Relaunch();
    OpenMenu();
    EXPECT_FLOAT_EQ(SettingsManager::Instance->BgmVol(), chosenVolume);
    ASSERT_TRUE(player.ContinueRun());
    ASSERT_TRUE(player.PlayUntil([] { return Sight::IsInScene("Battle"); }));
    // Deck size and relic count together stand for the run; both were noted before the first
    // pause.
    EXPECT_EQ(std::pair(DeckManager::DeckSize(), relics()), packed);
}
FOR_EACH_DEVICE(FirstLaunchTest);

TEST_F(MainMenuTest, ADamagedSaveIsAnnouncedOnce) {
    // Written before the launch, as the file is read then. Forty equal bytes are no valid save.
    Files::WriteAllBytes(DataFolder() / "Save_0r.data", std::vector<std::uint8_t>(40, 7));
    OpenMenu();
    // While the notice is open, the controls of the menu behind it are out of reach.
    EXPECT_FALSE(Sight::Control("Play"));
    Press({"YesButton"});
    // Loading the menu again within the same session must not bring the notice back.
    LoadScene("MainMenu");
    Advance(1);
    EXPECT_TRUE(Sight::Control("Play"));
    EXPECT_FALSE(Sight::Control("Continue"));
}

TEST_F(MainMenuTest, EachClassBeyondTheFirstComesWithItsOwnAchievement) {
    using enum Nubbin::Achievements::AchievementData::AchievementId;
    using NubbinUI::MainMenu::CharacterSelectController;
    LaunchGame();
    const std::pair<Nubbin::Achievements::AchievementId, Class> unlocks[] = {
        {DEFEAT_DRAGON_BOSS, Class::Dazirozeva},
        {SHIELD_AMOUNT_AT_END_OF_BATTLE, Class::Ravorare},
        {POISON_AMOUNT_ON_ENEMY, Class::Zizezeva}};
    // Grows by one class per achievement, since earlier unlocks stay: after the second grant it
    // holds three.
    std::set<Class> expected{Class::Nubbin};
    for (const auto& [achievement, unlocked] : unlocks) {
        AchievementManager::Grant(achievement);
        expected.insert(unlocked);
        LoadScene("MainMenu");
        Advance(1);
        Press({"Play"});
        std::set<Class> offered;
        // As many presses as there are unlocked classes go round the selection once. Each class is
        // noted before moving on, so one that repeats or is left out makes the set differ from
        // what is expected.
        for (int i = 0; i < CharacterSelectController::NumClassesUnlocked; ++i) {
            offered.insert(Scenes::Find<CharacterSelectController>()->currentlySelectedClass);
            Press({"NextClass"});
        }
        EXPECT_EQ(offered, expected) << EnumName(achievement);
    }
}

TEST_F(MainMenuTest, TheWheelOffersOnePastTheClassesBestAndIsDeadWhileOff) {
    LaunchGame();
    Playthrough::OpenProfile(4);
    PersistentPlayerData::Instance()->DedoruzurLevels[Class::Ravorare] = 1;
    PersistentPlayerData::Instance()->DedoruzurLevels[Class::Zizezeva] = PersistentPlayerData::NEVER_WON;
    Press({"Play"});
    // Each level is the one after pressing that control, and the presses build on each other.
    // Lower at level 1 wraps round to the top, 4; the toggle switches the wheel off, which counts
    // as 0, and back on at 4. The next class has a best of 1 and is offered 2, and the last has
    // never won, so its level is 0.
    const std::pair<std::string_view, int> levelAfter[] = {{"Raise", 1},        {"Lower", 4},     {"LadderToggle", 0},
                                                           {"LadderToggle", 4}, {"NextClass", 2}, {"NextClass", 0}};
    for (const auto& [control, level] : levelAfter) {
        Press({control});
        EXPECT_EQ(Ladder()->currentDedoruzurLevel, level) << control;
        // The level buttons can be pressed only while the wheel is on.
        EXPECT_EQ(static_cast<bool>(Sight::Control("Raise")), level > 0) << control;
    }
    EXPECT_EQ(Ladder()->currentClass, Class::Zizezeva);
    EXPECT_FALSE(Sight::Control("OpenLoadout"));
    // Whatever else may be bound to the level buttons, a wheel that is off keeps the run off the ladder.
    for (const char* step : {"RaiseDedoruzurLevel", "LowerDedoruzurLevel"}) {
        // Sent straight to the wheel because its buttons cannot be pressed while it is off.
        Call::Send(*Scenes::FindNamed("Wheel"), step);
        EXPECT_EQ(Ladder()->currentDedoruzurLevel, 0) << step;
    }
}

TEST_F(MainMenuTest, AClassPickedOnTheTitleScreenReachesTheLadderToo) {
    LaunchGame();
    Playthrough::OpenProfile(1);
    // Going in and out once puts the selection screen's own choice in place first, so the pick on
    // the title screen has to replace it.
    Press({"Play", "Back"});
    const auto characters = Scenes::FindAll<NubbinUI::MainMenu::SelectableCharacter>();
    // Called directly on the last character, in place of a mouse click on its figure.
    characters.back()->OnClassMouseSelected(characters.back());
    Press({"Play", "SetOut"});
    EXPECT_EQ(Ladder()->currentClass, Class::Dazirozeva);
    EXPECT_EQ(StaticGameData::StartingRelics,
              Content::Get<Nubbin::ClassSystem::ClassLoadoutData>("DazirozevaLoadout")->StartingRelics);
}

TEST_F(MainMenuTest, ACustomLoadoutOutlivesACancelledSecondVisitAndSwitchesAchievementsOff) {
    LaunchGame();
    Playthrough::OpenProfile(1);
    const auto usualOrbs = Content::Get<Nubbin::ClassSystem::ClassLoadoutData>("NubbinLoadout")->StartingOrbs;
    // The first edit deletes an orb and is cancelled, so it must leave no trace. The second adds
    // two with More and is accepted, which is why the total below is the usual number plus 2.
    Press({"Play", "OpenLoadout", "EditOrbs", "Delete", "Cancel", "EditOrbs", "More", "More", "Accept", "Done"});
    // Resets to the default and then cancels. If the reset leaked through, the two extra orbs
    // would be gone.
    Press({"OpenLoadout", "Default", "Cancel", "SetOut"});
    EXPECT_EQ(StaticGameData::StartingOrbs.size(), usualOrbs.size() + 2);
    EXPECT_FALSE(AchievementManager::AchievementsOn);
}

TEST_F(MainMenuTest, TheBoardKeepsPlayingWithOneClassAndWithFour) {
    int drops = 0;
    // Registered before the menu opens, so that no early drop is missed.
    NubbinUI::MainMenu::SelectableCharacter::OnDropOrbAnimationTrigger.Add(&listener, [&drops] { ++drops; });
    OpenMenu();
    NubbinUI::MainMenu::CharacterSelectController::OnOrbDropRequestFailed.Add(&listener, [] { ADD_FAILURE(); });
    EXPECT_TRUE(StepUntil([&] { return drops >= 5; }, 180));
    // From here on a refused request is no failure: the part with four classes checks only that
    // enough orbs are in play.
    NubbinUI::MainMenu::CharacterSelectController::OnOrbDropRequestFailed.RemoveAll(&listener);

    Playthrough::OpenProfile(0);
    LoadScene("MainMenu");
    EXPECT_TRUE(StepUntil([] { return Scenes::FindAll<PachinkoBall>().size() >= 4; }, 60));
}

TEST_F(MainMenuTest, TheSummaryWaitsForAFirstWinAndThenTellsEachThingOnce) {
    OpenMenu();
    const auto profile = PersistentPlayerData::Instance();
    profile->SetRelicUnlocked(Content::Get<Relics::RelicManager>("RelicManager")->CommonRelicPool.front()->effect);
    profile->QueuedClassUnlocks = {Class::Ravorare};
    LoadScene("RunSummary");
    Advance(1);
    EXPECT_TRUE(Sight::IsInScene("MainMenu"));
    // Without a first win the summary goes straight on to the menu, and the unlock stays queued
    // for later.
    EXPECT_EQ(profile->QueuedRelicUnlocks.size(), 1U);

    // Level 0 already counts as a win; a class that has not won holds NEVER_WON instead.
    profile->DedoruzurLevels[Class::Nubbin] = 0;
    LoadScene("RunSummary");
    Advance(1);
    EXPECT_TRUE(Scenes::FindNamed("NewClass"));
    // Showing the news empties both queues, so the next summary will not repeat it.
    EXPECT_TRUE(profile->QueuedRelicUnlocks.empty());
    EXPECT_TRUE(profile->QueuedClassUnlocks.empty());
    Press({"Continue"});
    EXPECT_TRUE(Sight::IsInScene("MainMenu"));
}

TEST_F(MainMenuTest, AnotherKindOfRecordUnderTheMapsKeyIsNoRunToContinue) {
    OpenMenu();
    // Stores a valid record of another type under the key where the map's state is looked up. The
    // key being present must not be enough for Continue to appear.
    ToolBox::Serialization::DataSerializer::Save(Map::MapControllerSaveData::KEY, Map::RemainingNodesSaveData(),
                                                 SaveObjectData::SaveType::RUN);
    LoadScene("MainMenu");
    Advance(1);
    EXPECT_TRUE(Sight::Control("Play"));
    EXPECT_FALSE(Sight::Control("Continue"));
}

TEST_F(MainMenuTest, TheClassStaysAsItIsOnceTheRunIsStarting) {
    LaunchGame();
    Playthrough::OpenProfile(1);
    Press({"Play"});
    // Called on the player directly because Press would let half a second pass, and the next pick
    // has to arrive while the run is still starting.
    player.PressWhenShown("SetOut");
    const auto other = Scenes::FindAll<NubbinUI::MainMenu::SelectableCharacter>().back();
    other->OnClassMouseSelected(other);
    EXPECT_EQ(Ladder()->currentClass, Class::Nubbin);
}

TEST_F(MainMenuTest, TheBoardAsksAgainWhenItsOnlyCharacterWasBusy) {
    OpenMenu();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::Find<PachinkoBall>()); }));
    // The character must still be busy with its drop when the event below is raised; otherwise it
    // could answer at once and the refused request would not occur.
    ASSERT_TRUE(Scenes::Find<NubbinUI::MainMenu::SelectableCharacter>()->droppingOrb());
    PachinkoBall::OnPachinkoBallDestroyed(Scenes::Find<PachinkoBall>());
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::Find<PachinkoBall>()); }));
}

TEST_F(MainMenuTest, TheFinalVictoryTellsOfANewLadderLevelOnlyWhenItOpenedOne) {
    OpenMenu();
    PersistentPlayerData::Instance()->DedoruzurLevels[Class::Nubbin] = 3;
    // With a best of 3, level 4 is already open. Winning at 3 thus opens nothing, winning at 4
    // opens 5, and winning at 15 opens nothing more.
    for (const auto& [level, opensOne] : {std::pair(3, false), {4, true}, {15, false}}) {
        Ladder()->SetRunDedoruzurLevelAndClass(level, Class::Nubbin);
        Ladder()->DedoruzurVictoryAchieved();
        LoadScene("FinalWinScene");
        Advance(1);
        const auto news = Scenes::FindNamed("LadderNews");
        ASSERT_EQ(static_cast<bool>(news), opensOne) << level;
        // The button to go again and the news exclude each other, so exactly one of them is there
        // each time.
        EXPECT_NE(static_cast<bool>(Sight::Control("Again")), opensOne) << level;
        if (opensOne) {
            // The spaces make sure that 5 stands alone and is not part of a number such as 15.
            EXPECT_THAT(news->Get<Text>()->GetText(), testing::HasSubstr(" 5 "));
        }
    }
}

/// A veteran with nothing but the keys or the pad.
class NoPointerTest : public FirstLaunchTest {
protected:
    // Replaces the plain start with a profile in which everything is found, so that the catalogue
    // and the summary have more than one page to turn. The device is picked up last, as in
    // OpenMenu.
    void SetUp() override {
        LaunchGame();
        Playthrough::OpenProfile(1);
        FindEverything();
        Advance(1);
        player.GetHands().PickUpDevice();
    }
    // Sends actions without looking for a control, so they go to whatever is selected. Two steps
    // after each let it take effect before the next.
    void Tap(std::initializer_list<const char*> actions) {
        for (const char* action : actions) {
            player.GetHands().Tap(action);
            Step(2);
        }
    }
};
// Only the devices without a pointer. Tests written for FirstLaunchTest are not repeated here, as
// GoogleTest binds them to that fixture's name.
INSTANTIATE_TEST_SUITE_P(Devices, NoPointerTest, testing::Values(Hands::Device::KEYBOARD, Hands::Device::GAMEPAD));

TEST_P(NoPointerTest, EditsBothListsOfTheLoadout) {
    Press({"Play", "OpenLoadout", "EditOrbs"});
    // Without a pointer to hover with, the selection itself has to bring up the tooltip.
    EXPECT_TRUE(TooltipManager::Instance->ShownTooltip());
    // Counted before the first deletion because the list shrinks inside the loop. One deletion per
    // line empties it only if the selection moves on to a remaining line each time.
    const auto lines = Shelf("List")->Elements().size();
    Tap({"CatalogPanelTabLeft"});
    for (std::size_t line = 0; line < lines; ++line) Tap({"CatalogDeleteOrb"});
    EXPECT_TRUE(Shelf("List")->Elements().empty());

    // Two submits on the second catalogue page add the same orb twice. Back in the list, two are
    // added and one removed: 2 + 2 - 1 = 3, the number checked at the end.
    Tap({"CatalogPanelTabRight", "CatalogPageRight", "UISubmit", "UISubmit"});
    Tap({"CatalogPanelTabLeft", "CatalogAddOrb", "CatalogAddOrb", "CatalogRemoveOrb"});
    const auto orb = Scenes::Find<NubbinUI::LoadoutManager::LoadoutEditorOrbItem>()->OrbData().orbPrefab;
    // The catalogue is still on its second page, counted from 0, after the work in the other
    // panel.
    EXPECT_EQ(Shelf("Catalog")->currentPage, 1);

    Press({"Accept", "EditRelics"});
    Tap({"UISubmit", "UISubmit", "CatalogPanelTabLeft", "CatalogDeleteOrb"});
    Press({"Accept", "Done", "SetOut"});
    EXPECT_EQ(StaticGameData::StartingOrbs, std::vector(3, orb));
    EXPECT_THAT(StaticGameData::StartingRelics,
                testing::ElementsAre(Content::Get<Relics::RelicManager>("RelicManager")->CommonRelicPool.front()));
}

TEST_P(NoPointerTest, PagesThroughTheSummary) {
    LoadScene("RunSummary");
    Advance(1);
    // The push gives the summary a selection first; the tooltip after turning the page shows that
    // there still is one.
    Tap({"UIVertical", "CatalogPageRight"});
    EXPECT_EQ(Shelf("Relics")->currentPage, 1);
    EXPECT_TRUE(TooltipManager::Instance->ShownTooltip());
    Press({"Continue"});
    EXPECT_TRUE(Sight::IsInScene("MainMenu"));
}

TEST_F(MainMenuTest, WhatWentWrongWithTheFilesIsToldOnceInOneNotice) {
    const auto damage = [this](const char* file) { Files::WriteAllBytes(DataFolder() / file, Bytes(300, 0)); };
    // A lambda, because the name of the newest copy is known only after a relaunch has set the
    // damaged file aside.
    const auto settings = [this] {
        return SaveNotices::OfSettings("Menu/settings_corrupted", CopyOf("Preferences.data"));
    };

    damage("Preferences.data");
    Relaunch();
    OpenMenu();
    EXPECT_EQ(TakeLogged("The stored preferences could not be read"), 1);
    EXPECT_EQ(Told(), SaveNotices::Panel({settings()}, DataFolder()));
    // The damaged file has been dealt with by now, so a further launch finds nothing to tell.
    Relaunch();
    OpenMenu();
    EXPECT_EQ(Told(), "");

    damage("Preferences.data");
    damage("Save_0r.data");
    Relaunch();
    OpenMenu();
    ClearLog();
    // The folder that both files share is said once.
    EXPECT_EQ(Told(),
              SaveNotices::Panel(
                  {SaveNotices::Of("Menu/save_data_corrupted", "Menu/saved_run", CopyOf("Save_0r.data")), settings()},
                  DataFolder()));

    {
        // Writes fail only as long as this object lives. The block ends before the menu is loaded,
        // so the notice is shown with the disk working again.
        const FullDisk full;
        SaveManager::SaveRun();
    }
    ClearLog();
    LoadScene("MainMenu");  // as after a run's end
    Step();
    EXPECT_EQ(Told(), Strings::Translate("Menu/save_failed"));
}

TEST_F(MainMenuTest, ANoticeShowsAFolderInTheHomeFolderFromThere) {
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // Makes the data folder a direct child of the home folder, so the notice should shorten its
    // path to "~/" and the folder's name.
    setenv("HOME", DataFolder().parent_path().c_str(), 1);
    Files::WriteAllBytes(DataFolder() / "Preferences.data", Bytes(300, 0));
    Relaunch();
    OpenMenu();
    // Put back before the check, because the environment belongs to the whole process and would
    // carry over into other tests.
    setenv("HOME", home.c_str(), 1);
    TakeLogged("could not be read");
    EXPECT_THAT(Told(), testing::EndsWith(SaveNotices::FolderLine("~/" + DataFolder().filename().string())));
}

TEST_F(MainMenuTest, SettingsThatCouldNotBeSavedAreToldOnceUnlessAWriteMadeThemGood) {
    OpenMenu();
    const auto change = [](bool clickToAim) { SettingsManager::Instance->SaveClickToAim(clickToAim); };
    const auto changeOnAFullDisk = [&](bool clickToAim) {
        const FullDisk full;
        change(clickToAim);  // as the options menu does
    };
    changeOnAFullDisk(true);
    LoadScene("MainMenu");
    Step();
    EXPECT_EQ(Told(), Strings::Translate("Menu/settings_not_saved"));
    // No write has succeeded since the first failure, so this is not news and the menu stays
    // quiet.
    changeOnAFullDisk(true);  // the same stretch, told already
    LoadScene("MainMenu");
    Step();
    EXPECT_EQ(Told(), "");

    // A successful write ends the earlier failure. The next failure would be worth telling again,
    // but the write after it succeeds before the menu loads, so there is nothing left to tell.
    change(true);
    changeOnAFullDisk(false);
    change(false);  // written at last: nothing is lost any more
    LoadScene("MainMenu");
    Step();
    EXPECT_EQ(Told(), "");
    // One message for each of the three changes made on the full disk; the other two were written.
    EXPECT_EQ(TakeLogged("Could not write"), 3);
}

TEST_F(MainMenuTest, WhatTheLaunchSetsAsideIsToldOnTheMenu) {
    using ToolBox::Serialization::DataSerializer;
    // One way for a launch to set a file aside: write produces it, term and file are the keys of
    // the expected notice, and copy is the full name of the copy.
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* term;
        const char* file;
        std::string_view copy;
    };
    const Case cases[] = {
        {"a run of a later version",
         [] {
             DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(2, 0),
                                  DataSerializer::SaveType::RUN);
             Map::MapControllerSaveData run;
             run.SceneName = "ForestMap";
             run.Save();
             SaveManager::SaveRun();
         },
         "Menu/save_data_later", "Menu/saved_run", "Save_0r.data_bak"},
        {"a profile that cannot be restored",
         [] {
             Saving::PersistentSaveData().Save();  // without its ladder levels
             SaveManager::SaveBase();
         },
         "Menu/save_data_unusable", "Menu/saved_profile", "Save_0.data.bak"},
    };
    for (const Case& known : cases) {
        SCOPED_TRACE(known.what);
        // Starts each case from the files on disk, so that what write saves is not mixed with data
        // left in memory by the case before.
        DataSerializer::Setup();  // what a launch reads, before anything is written over it
        known.write();
        Relaunch();
        OpenMenu();
        TakeLogged("Error loading save data!");
        // The copy's name already contains its mark, which differs between the two files, so the
        // mark passed is empty.
        EXPECT_EQ(Told(),
                  SaveNotices::Panel({SaveNotices::Of(known.term, known.file, CopyOf(known.copy, ""))}, DataFolder()));
        EXPECT_FALSE(Sight::Control("Continue"));
        Relaunch();
    }
}

TEST_F(MainMenuTest, FilesTheSystemRefusedToReadAreToldAtTheMenu) {
    OpenMenu();
    // Gives Preferences.data some content, so that there is a settings file whose reading can be
    // refused.
    Preferences::SetInt("streak", 1);
    Relaunch();
    // Set after Relaunch and before OpenMenu starts the game, so it hits the reads of the launch.
    // Writes are left working, so a missing write is the game's own decision and not the fault's
    // doing.
    Files::SetFault([](Files::Operation operation, const Files::Path&) {
        return operation == Files::Operation::READ ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    OpenMenu();
    // The profile, begun afresh in memory, is not saved over the one that was not read, as its own notice says: no
    // write of it was tried, nor of the run.
    const auto place = [this](const char* file) { return (DataFolder() / file).string(); };
    EXPECT_EQ(Told(), SaveNotices::Panel(
                          {SaveNotices::Of("Menu/save_data_not_read", "Menu/saved_run", {}, place("Save_0r.data")),
                           SaveNotices::Of("Menu/save_data_not_read", "Menu/saved_profile", {}, place("Save_0.data")),
                           SaveNotices::OfSettings("Menu/settings_not_read", {}, place("Preferences.data"))},
                          DataFolder()));
    // One refused read for each of the three files; a failed write would add to the count.
    EXPECT_EQ(TakeLogged("Input/output error"), 3);
    Press({"YesButton"});
    EXPECT_TRUE(Sight::Control("Play"));
    TakeLogged("could not be read at launch");
}

}  // namespace
