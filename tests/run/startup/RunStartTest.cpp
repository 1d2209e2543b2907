/*
 * Drives the start of a run from both ends: the scene that deals orbs and offers relics, and the
 * menu button that finds a saved run. SetOut prepares a new game and loads the first of these,
 * while the Place helpers write a save and then build a menu around the button. Both paths meet in
 * the one LoadMapData asset, whose flags and scene name tell what was decided. Saves must be on
 * disk before the button is placed, so the helpers write first and place second.
 */
#include "../RunTest.h"
#include "hud/pause/ModalPanel.h"
#include "playtest/players/Hands.h"
#include "run/data/ClassLoadoutData.h"
#include "run/data/LoadMapData.h"
#include "run/data/StaticGameData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/GameInit.h"
#include "run/startup/RestartOnClick.h"
#include "support/RunInterface.h"
#include "world/map/MapSaveData.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

namespace {

class RunStartTest : public RunTest {
protected:
    RunStartTest() {
        AddContent("scenes: { Road: {} }");
        PlaceRunInterface(*this);
        loadMap->NewGameScene = "Road";
        relics->PopulateRelicPools(Class::Nubbin);
    }

    void SetOut() {
        loadMap->SetUpNewGame();
        LoadScene("PostMainMenu");
        Advance(0.5f);
    }

    bool ReachesTheRoad() {
        return StepUntil([] { return Scenes::Active()->Name() == "Road"; }, 1.1f);
    }

    // Asking for the manager before SaveMap means that the run is written after the manager
    // exists.
    Ref<RestartOnClick> PlaceButtonOverASavedRun() {
        SaveManager::Instance();
        return PlaceButtonOverARun();
    }

    /// Where no save manager has judged the run yet.
    Ref<RestartOnClick> PlaceButtonOverARun() {
        SaveMap();
        return PlaceButton();
    }

    static void SaveMap() {
        Map::MapControllerSaveData map;
        map.SceneName = "CastleMap";
        map.Save();
    }

    Ref<RestartOnClick> PlaceButton() {
        return Place(R"(
Menu:
  base: ScreenCanvas
  children:
    Play: { base: Button, components: { RestartOnClick: { LoadMap: LoadMapData, _modalPanelPrefab: $ModalPanel } } }
)")
            ->GetInChildren<RestartOnClick>();
    }

    // The wait gives a panel time to come up. ASSERT_TRUE ends only this helper when the button is
    // missing, and the calling test runs on with a failure noted.
    void Answer(bool yes) {
        Advance(0.5f);
        ASSERT_TRUE(mouse.Press(Scenes::FindNamed(yes ? "YesButton" : "NoButton")));
    }

    // The menu template names this same asset as the button's LoadMap, so what the button decides
    // can be read here.
    Ref<LoadMapData> loadMap = Content::Get<LoadMapData>("LoadMapData");
    Hands mouse{*this, Hands::Device::MOUSE};
};

TEST_F(RunStartTest, TheLadderWeighsOnTheStartOfARun) {
    struct Case {
        int level;
        int orbs;
        float health;
    };
    StaticGameData::StartingOrbs = {Orb("Stone1")};
    // With a single starting orb, whatever exceeds 1 comes from the ladder: level 1 gives 2 orbs,
    // level 11 gives 3, and level 14 keeps 3 but starts at 80 health.
    for (const Case& start : {Case{0, 1, 100}, {1, 2, 100}, {11, 3, 100}, {14, 3, 80}}) {
        ladder->SetRunDedoruzurLevelAndClass(start.level, Class::Nubbin);
        // Health is spoiled first, or the 100 left by the previous case would pass without being
        // set anew.
        health->Set(1);
        loadMap->SetUpNewGame();
        LoadScene("PostMainMenu");
        Step();
        EXPECT_EQ(DeckManager::DeckSize(), start.orbs) << start.level;
        EXPECT_EQ(health->Value(), start.health) << start.level;
    }
}

TEST_F(RunStartTest, AnEmptySatchelIsPackedWithTheClassOrbs) {
    deck->SetupClassOrbPools(Class::Zizezeva);
    relics->LoadoutOf(Class::Zizezeva)->StartingOrbs = {Orb("Dagger1")};
    SetOut();
    EXPECT_THAT(NamesOf(), ElementsAre("Dagger1"));
}

TEST_F(RunStartTest, OneRelicIsTakenWithAnyDevice) {
    for (const auto device :
         {Hands::Device::MOUSE, Hands::Device::TOUCH, Hands::Device::KEYBOARD, Hands::Device::GAMEPAD}) {
        SCOPED_TRACE(EnumName(device));
        // Refilled on each pass, because the pass before took a relic. Three relics make an offer
        // of three cards.
        relics->CommonRelicPool = {RelicWith(RelicEffect::LONGER_AIMER), RelicWith(RelicEffect::FREE_RELOAD),
                                   RelicWith(RelicEffect::BOMB_SPLASH)};
        SetOut();
        Hands hands(*this, device);
        hands.PickUpDevice();
        ASSERT_TRUE(hands.Press(Scenes::FindNamed("SecondCard")));
        Advance(0.5f);
        ASSERT_TRUE(hands.Press(Scenes::Find<NubbinUI::PostBattle::UpgradeConfirmationPanel>()->confirmationButton()));
        // A late choice and a second AddRelic must change nothing: the list below accepts exactly
        // one relic, the one confirmed on the second card.
        Scenes::Find<GameInit>()->ChooseRelic(0);
        Scenes::Find<GameInit>()->AddRelic();
        EXPECT_TRUE(ReachesTheRoad());
        EXPECT_THAT(relics->OwnedRelics(), ElementsAre(RelicWith(RelicEffect::FREE_RELOAD)));
    }
}

TEST_F(RunStartTest, AnOfferOfOneHidesTheSpareCards) {
    relics->CommonRelicPool.clear();
    StaticGameData::StartingRelics = {RelicWith(RelicEffect::IMMORTAL)};
    SetOut();
    EXPECT_TRUE(Scenes::FindNamed("FirstCard"));
    EXPECT_FALSE(Scenes::FindNamed("SecondCard"));
    // Index 2 lies beyond an offer of one, so it must not open the confirmation.
    Scenes::Find<GameInit>()->ChooseRelic(2);
    EXPECT_FALSE(Scenes::Find<NubbinUI::PostBattle::UpgradeConfirmationPanel>());
    ASSERT_TRUE(mouse.Press(Scenes::FindNamed("Skip")));
    EXPECT_TRUE(ReachesTheRoad());
}

TEST_F(RunStartTest, TheSavedRunIsKeptUnlessThePlayerGivesItUp) {
    const auto button = PlaceButtonOverASavedRun();
    button->ButtonClicked();
    // A NoButton has to be there both times, and no panel may remain after the second refusal.
    Answer(false);
    Answer(false);
    EXPECT_TRUE(SaveManager::Instance()->HasRunSaveData());
    EXPECT_FALSE(Scenes::Find<ModalPanel>());

    button->ContinueClicked();
    EXPECT_TRUE(loadMap->ContinueGame);
    EXPECT_EQ(loadMap->SceneToLoad, "CastleMap");

    button->DeleteSaveAndLoadScene();
    EXPECT_FALSE(SaveManager::Instance()->HasRunSaveData());
    EXPECT_FALSE(Scenes::Find<ModalPanel>());
    EXPECT_TRUE(loadMap->NewGame);
}

TEST_F(RunStartTest, ARunOfALaterVersionIsToldByTheButtonThatFindsIt) {
    using ToolBox::Serialization::DataSerializer;
    // The version is set after the map is saved and before the run is written, then the file is
    // read back, so the button meets 2.0 as stored data.
    SaveMap();
    DataSerializer::Save(SaveManager::SaveVersionKey, SaveManager::SaveVersion(2, 0), SaveObjectData::SaveType::RUN);
    SaveManager::SaveRun();
    DataSerializer::LoadFile(SaveObjectData::SaveType::RUN);  // as the next launch reads it
    PlaceButton();
    // Nobody clicks the button here: the panel must come up by itself for a YesButton to be found.
    Answer(true);
    EXPECT_FALSE(SaveManager::Instance()->HasRunSaveData());
    EXPECT_EQ(DataSerializer::File(SaveObjectData::SaveType::RUN).GetFault(), StoredFile::Fault::LATER_VERSION);
}

TEST_F(RunStartTest, ADamagedSaveIsReportedOnce) {
    using ToolBox::Serialization::DataSerializer;
    Files::WriteAllBytes(DataSerializer::GetFilePath(0, SaveObjectData::SaveType::RUN), Bytes{1, 2, 3});
    DataSerializer::LoadFile(SaveObjectData::SaveType::RUN);
    PlaceButtonOverASavedRun();
    Answer(true);
    // A second button over the same fault must stay silent, since the first has already told the
    // player.
    PlaceButtonOverASavedRun();
    EXPECT_FALSE(Scenes::Find<ModalPanel>());
}

}  // namespace
