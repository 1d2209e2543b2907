/*
 * Tests how rooms are rolled, how a run walks from the first act to the final victory, and what a
 * save brings back after a relaunch, a kill or a full disk. The fixture is both a Harness, which
 * steps frames and captures the log, and a MapRig, which enters and leaves rooms. A test on the
 * fixture plays either the real acts or SmallMap, five rooms whose controller fields it can set.
 * Expected errors are taken out of the log with TakeLogged, which also checks how many there were.
 */
#include <fstream>

#include "hud/pause/ModalPanel.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Text.h"
#include "playtest/players/Hands.h"
#include "run/data/BackgroundData.h"
#include "run/data/FloatVariable.h"
#include "run/data/MapDataBattle.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/BossStreak.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/KillAtReplacement.h"
#include "support/MapRig.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapPreviewOpenClose.h"
#include "world/map/MapSaveData.h"

using Map::MinimapView::MapPreviewOpenClose;
using Worldmap::MapNode;
using Worldmap::RoomState;
using Worldmap::RoomType;

namespace {

/// A room of a kind that no scene plays.
class Limbo : public MapData {
    SceneType GetSceneType() const override { return SceneType::NONE; }
};

class MapTest : public GameTest, public MapRig {
protected:
    // The cast picks the constructor that takes a Harness; a plain *this is a MapRig too, and
    // would match the copy constructor as well. GameTest is the first base, so the harness is
    // already built here.
    MapTest() : MapRig(static_cast<Harness&>(*this)) {}

    /// Adds the scene "SmallMap": from Top to Left or Right, then to Low, then to Bottom. A tunnel leads from Top to
    /// Low, and only Left and Right are rolled. `fields` go to its controller.
    void AddSmallMap(std::string_view fields = "") {
        // The fields land inside the braces of MapController, after a comma, so an empty string
        // still leaves valid YAML. Doubled braces are literal ones for fmt.
        AddContent(fmt::format(R"(
assets:
  Stroll: {{ type: MapDataScenario }}
  Bandage: {{ type: MapDataScenario, scenarioPreReqs: [OneOrMoreOrbs, TenPlusDamage] }}
  Rematch: {{ type: MapDataScenario, scenarioPreReqs: [PreviousBossFightsAvailable] }}
  Chest: {{ type: MapDataTreasure }}
  Stall: {{ type: MapDataShop }}
scenes:
  SmallMap:
    Camera: {{ base: MapCamera, position: [200, 4.2, -10] }}
    Curtain: {{ base: MapCurtain }}
    Act:
      base: ActMap
      components:
        CameraFollowPoint: {{ _bossIconTransform: Bottom }}
        MapController: {{ rootNode: Top, mapNameLocKey: Map/forest, _treasureMapData: Chest, _shopMapData: Stall,
                          minShopNodes: 0, _potentialEliteBattles: [ForestElite1], {} }}
      children:
        Map/Rooms:
          children:
            Top: {{ base: BattleRoom, components: {{ MapNode: {{ _childNodes: [Left, Right], secretTunnelConnection: Low }} }} }}
            Left: {{ base: Room, components: {{ MapNode: {{ RoomType: BATTLE, _childNodes: [Low] }} }} }}
            Right: {{ base: Room, components: {{ MapNode: {{ RoomType: BATTLE, _childNodes: [Low] }} }} }}
            Low: {{ base: GentleRoom, components: {{ MapNode: {{ RoomType: UNKNOWN, _childNodes: [Bottom], _potentialMapData: [ForestBattle1] }} }} }}
            Bottom: {{ base: BossRoom, components: {{ MapNode: {{ _potentialMapData: [ForestBossMole] }} }} }}
)",
                               fields));
    }

    void StartSmallMap(std::string_view fields = "") {
        AddSmallMap(fields);
        StartRun("SmallMap");
    }

    void RelaunchSmallMap() {
        Relaunch();
        // The relaunched application has to be given the scene again before ContinueRun can load
        // it. The fields of the first call are not repeated.
        AddSmallMap();
        ContinueRun("SmallMap");
    }

    static Ref<Relics::RelicManager> Relics() { return Content::Get<Relics::RelicManager>("RelicManager"); }

    static int CountRolled(RoomType type) {
        return static_cast<int>(std::ranges::count_if(
            Controller()->Nodes(), [type](Ref<MapNode> node) { return node->RoomType == type && !node->isFixedNode; }));
    }

    /// What the scene's panel tells, if it is shown.
    static std::string Notice() {
        const auto panel = ModalPanel::InScene();
        return panel && panel->Object().IsActive() ? panel->Object().FindDescendant("Question")->Get<Text>()->GetText()
                                                   : "";
    }

    /// All that a continued run must bring back.
    static std::vector<std::string> RunState() {
        // The state is flattened to lines of text, so two runs are compared with one equality, and
        // a deck or relic list in another order counts as a difference.
        auto state = Survey();
        for (const auto& orb : DeckManager::completeDeck) state.push_back(orb->Name());
        for (const auto& relic : Relics()->OwnedRelics()) state.push_back(relic->Name());
        state.push_back(fmt::format("floor {} of {}, gold {}, health {}, scenery {}+{}", Controller()->floorCount,
                                    StaticGameData::totalFloorCount,
                                    Currency::CurrencyManager::Instance()->GoldAmount(),
                                    Content::Get<FloatVariable>("PlayerHealth")->Value(), Controller()->backgroundIndex,
                                    Controller()->currentRoomCount));
        return state;
    }
};

TEST(RoomRoll, FollowsItsBands) {
    // A row holds the roll, then the room expected with the flag true and with it false. The flag
    // matters in two rows: 0.435 turns from MINI_BOSS into BATTLE, and 0.975 from STORE into
    // PEG_MINIGAME. The pair 0.33 and 0.34 stands on both sides of a border.
    const std::tuple<float, RoomType, RoomType> rows[] = {
        {0.33f, RoomType::UNKNOWN, RoomType::UNKNOWN},     {0.34f, RoomType::SCENARIO, RoomType::SCENARIO},
        {0.435f, RoomType::MINI_BOSS, RoomType::BATTLE},   {0.55f, RoomType::BATTLE, RoomType::BATTLE},
        {0.895f, RoomType::BATTLE, RoomType::BATTLE},      {0.925f, RoomType::TREASURE, RoomType::TREASURE},
        {0.975f, RoomType::STORE, RoomType::PEG_MINIGAME}, {1.0f, RoomType::PEG_MINIGAME, RoomType::PEG_MINIGAME}};
    for (const auto& [roll, anywhere, withoutElites] : rows) {
        EXPECT_EQ(MapNode::RoomTypeForRoll(roll, true), anywhere) << roll;
        EXPECT_EQ(MapNode::RoomTypeForRoll(roll, false), withoutElites) << roll;
    }
}

TEST_F(MapTest, ARunCrossesThreeActsToTheFinalVictoryAndRepeatsNothing) {
    StartRun();
    // One set for all three acts, holding the names of nodes as well as those of drawn battles and
    // scenarios, so a repeat from an earlier act fails too.
    std::set<std::string> seen;
    for (const char* act : {"ForestMap", "CastleMap", "MinesMap"}) {
        ASSERT_EQ(Scenes::Active()->Name(), act);
        for (const auto scarce : {RoomType::MINI_BOSS, RoomType::TREASURE, RoomType::STORE}) {
            EXPECT_GE(CountRolled(scarce), 2) << act;
        }
        for (const auto& node : Controller()->Nodes()) {
            EXPECT_NE(node->RoomType, RoomType::NONE) << node->Path() << " cannot be reached";
            EXPECT_TRUE(seen.insert(node->Object().Name()).second) << node->Path();
        }
        for (int floor = 1; floor <= 12; ++floor) {
            const auto node = EnterRoom();
            ASSERT_TRUE(node) << act << floor;
            EXPECT_EQ(node->RoomType == RoomType::BOSS, floor == 12);
            // Three acts of 12 floors make 36, so the boss of the last act alone may be the final
            // node.
            EXPECT_EQ(node->isFinalNode, StaticGameData::totalFloorCount == 36);
            using enum Map::MapDataType;
            // Contents from these three sources must not come twice in a run. Contents of other
            // sources are not checked for repeats.
            if (const auto from = node->MapDataType;
                from == EASY_BATTLE || from == RANDOM_BATTLE || from == RANDOM_SCENARIO) {
                EXPECT_TRUE(seen.insert(node->MapData->Name()).second) << node->MapData->Name();
            }
            // Goes through the branches 0, 1 and 2 in turn. An index beyond the last branch is
            // allowed, as the map caps it.
            LeaveRoom(floor % 3);
        }
    }
    EXPECT_EQ(Scenes::Active()->Name(), "FinalWinScene");
    EXPECT_EQ(StaticGameData::totalFloorCount, 36);
    EXPECT_EQ(Preferences::GetInt(BossStreak::BOSS_STREAK_PREF_STRING), 3);
    EXPECT_FALSE(Controller());
    // The won run must leave no map record behind, or it could be continued and won again.
    EXPECT_FALSE(RunSaveData::Find<Map::MapControllerSaveData>());
}

// The win is replayed in a child process that is killed at its first file replacement, then at its
// second, and so on until a child gets through. The parent stays in the boss room throughout,
// because a forked child changes only its own memory; what the two share is the files on disk.
TEST_F(MapTest, AWonRunEndsAsOneWinWhereverTheGameIsKilled) {
    using ToolBox::Serialization::DataSerializer;
    using enum DataSerializer::SaveType;
    using Nubbin::ClassSystem::Class;
    constexpr int LEVEL = 5;
    Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager")->SetRunDedoruzurLevelAndClass(LEVEL, Class::Nubbin);
    StartRun("MinesMap");
    for (int floor = 1; floor < 12; ++floor) {
        ASSERT_TRUE(EnterRoom());
        LeaveRoom();
    }
    ASSERT_EQ(EnterRoom()->RoomType, RoomType::BOSS);
    // The bytes of the files just before the win, to which each round returns.
    std::map<std::filesystem::path, std::string> saved;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
        saved[file.path()] = (std::stringstream() << std::ifstream(file.path()).rdbuf()).str();
    }

    bool isKilled = true;
    for (int kill = 1; isKilled; ++kill) {
        SCOPED_TRACE(kill);
        for (const auto& [path, bytes] : saved) std::ofstream(path, std::ios::binary) << bytes;
        // The serializer has to start from the restored files, not from what the round before left
        // in memory; the child inherits this state when it is forked.
        DataSerializer::Setup();
        isKilled = KillAtReplacement(kill, [this] { LeaveRoom(); });

        DataSerializer::Setup();  // what the next launch finds
        const auto profile =
            DataSerializer::Load<Saving::PersistentSaveData>(Saving::PersistentPlayerData::SAVE_KEY, BASE);
        const bool isWon = profile->DedoruzurLevels->at(static_cast<int>(Class::Nubbin)) == LEVEL;
        const bool canBeWon = DataSerializer::HasKey("MapController", RUN);
        // One of the two must hold, and not both: a win that is recorded while the run can still
        // be continued would count twice, and neither would lose it.
        EXPECT_NE(isWon, canBeWon);
        // The child is stopped on entry to the call, before the file is replaced. With kill at 1
        // nothing has changed on disk, while with kill at 2 the first replacement is complete and
        // must already carry the win.
        EXPECT_EQ(isWon, kill > 1 || !isKilled);  // only a kill before the first save leaves the win to be taken
        if (isWon) {
            // The unlock has to arrive together with the win, since the run that earned it cannot
            // be continued any more.
            EXPECT_THAT(profile->UnlockedRelics, testing::Contains(Relics::RelicEffect::CRIT_PIT));
        }
    }
}

TEST_F(MapTest, AWonRunThatCouldNotBeSavedIsToldOnTheMenu) {
    // Also when the map's last save failed as well, and the player heard of that already.
    for (const bool isMapSaveFailing : {false, true}) {
        SCOPED_TRACE(isMapSaveFailing ? "after a failed map save" : "alone");
        // The second round needs an application that has not yet told of a failed save. The log
        // outlasts the relaunch, which is why each round takes its own lines out at the end.
        Relaunch();
        StartRun("MinesMap");
        for (int floor = 1; floor < 12; ++floor) {
            ASSERT_TRUE(EnterRoom());
            std::optional<FullDisk> full;
            // The disk is full just for the return from floor 11, the last one to the map before
            // the boss; it has room again when this pass of the loop ends.
            if (isMapSaveFailing && floor == 11) full.emplace();
            LeaveRoom();
        }
        if (isMapSaveFailing) {
            ASSERT_EQ(Notice(), Strings::Translate("Menu/save_failed"));
            // The hero does not set out while the notice is open, so EnterRoom would give no node.
            ModalPanel::InScene()->ClosePanel();
        }
        ASSERT_EQ(EnterRoom()->RoomType, RoomType::BOSS);
        {
            const FullDisk full;
            LeaveRoom();
            ASSERT_EQ(Scenes::Active()->Name(), "FinalWinScene");  // which has no panel to tell it
        }
        Advance(1);
        LoadScene("RunSummary");  // which has nothing new to show after this run, and goes on to the menu
        ASSERT_TRUE(StepUntil([] { return Scenes::Active()->Name() == "MainMenu"; }));
        Advance(1);
        EXPECT_EQ(Notice(), Strings::Translate("Menu/save_failed"));
        EXPECT_EQ(TakeLogged("no panel to say so"), 1);
        // A failed return to the map logs two such lines and the failed win one, hence 3 together
        // and 1 alone.
        EXPECT_EQ(TakeLogged("Could not save the game"), isMapSaveFailing ? 3 : 1);
    }
}

// On each floor the run is relaunched inside a room and must come back as it was on entry. What is
// then gained and lost in the room has to pass through the next save, because the following floor
// compares it again.
TEST_F(MapTest, ContinuingGivesTheSameRoomAsItWasEntered) {
    StartRun();
    for (int floor = 1; floor <= 12; ++floor) {
        ASSERT_TRUE(EnterRoom());
        const auto entered = RunState();
        // Gained after the room was entered, so it must be gone after the relaunch.
        Currency::CurrencyManager::Instance()->AddGold(1000);

        Relaunch();
        ContinueRun();
        ASSERT_TRUE(EnterRoom());
        ASSERT_EQ(RunState(), entered) << "floor " << floor;

        // Changes gold, health, deck and relics at once, so that a part missing from the save
        // shows on the next floor.
        Currency::CurrencyManager::Instance()->AddGold(7);
        Content::Get<FloatVariable>("PlayerHealth")->Subtract(3);
        Content::Get<DeckManager>("DeckManager")->AddOrbToDeck(Content::GetTemplate("Dagger2"));
        // Calling front() on an empty pool would be undefined.
        ASSERT_FALSE(Relics()->CommonRelicPool.empty());
        Relics()->AddRelic(Relics()->CommonRelicPool.front());
        LeaveRoom(floor % 2);
    }
}

TEST_F(MapTest, TheChosenBranchIsCappedAndTheOtherIsClosed) {
    StartSmallMap();
    EnterRoom();
    // Top has two branches, 0 and 1, so 2 is capped to 1, which is Right.
    LeaveRoom(2);
    EXPECT_EQ(EnterRoom(), NodeNamed("Right"));
    EXPECT_EQ(NodeNamed("Top")->RoomStatus(), RoomState::TRAVERSED);
    EXPECT_EQ(NodeNamed("Left")->RoomStatus(), RoomState::UNAVAILABLE);
    EXPECT_EQ(NodeNamed("Low")->RoomStatus(), RoomState::UPCOMING);
}

TEST_F(MapTest, TheTopUpStopsWhenNoRoomIsLeftToConvert) {
    // Just Left and Right can be converted. The elite takes one and a treasure the other, so the
    // wish for three treasures stops at one instead of searching without end.
    StartSmallMap("minEliteNodes: 1, minTreasureNodes: 3");
    EXPECT_EQ(CountRolled(RoomType::MINI_BOSS), 1);
    EXPECT_EQ(CountRolled(RoomType::TREASURE), 1);
}

TEST_F(MapTest, BattlesComeEasyFirstThenOrdinaryThenElite) {
    StartSmallMap(
        "_potentialEasyBattles: [ForestEasy1, ForestEasy2, ForestEasy3], _potentialRandomBattles: [ForestBattle2]");
    using enum Map::MapDataType;
    // Top drew its easy battle when the run started, so the draws below are those that follow it.
    // The ordinary pool holds a single battle, and the draw after it is expected to be an elite.
    EXPECT_EQ(NodeNamed("Top")->MapDataType, EASY_BATTLE);
    for (const auto expected : {EASY_BATTLE, RANDOM_BATTLE, ELITE_BATTLE}) {
        EXPECT_EQ(Controller()->ChooseRandomBattle().type, expected);
    }
}

TEST_F(MapTest, AScenarioIsOfferedOnceAndOnlyWhenTheRunSuitsIt) {
    StartSmallMap("_potentialRandomScenarios: [Bandage, Rematch]");
    const auto health = Content::Get<FloatVariable>("PlayerHealth");
    const auto offer = [] { return Controller()->AttemptGetTextScenario(NodeNamed("Top")).data; };
    // Bandage asks for ten or more damage: 9 is too little, and one more makes it suit. The third
    // call shows that it is not offered again. Rematch stays out because this run has fought no
    // boss.
    health->Subtract(9);
    EXPECT_FALSE(offer());
    health->Subtract(1);
    EXPECT_EQ(offer(), Content::Get<MapData>("Bandage"));
    EXPECT_FALSE(offer());

    // Without an earlier boss fight the call must refuse, and must not have started to load a
    // scene either.
    EXPECT_FALSE(Controller()->LoadBossBattleFromScenario());
    EXPECT_FALSE(Scenes::IsLoadPending());
}

TEST_F(MapTest, ATunnelOutlastsASaveAndItsBattleReturnsToTheMap) {
    StartSmallMap();
    // Sends the hero from Top through the tunnel. After the relaunch he must come out at Low
    // without passing Left or Right, and the override must be used up by then.
    StaticGameData::specificNodeOverride = EnterRoom()->secretTunnelConnection;
    LeaveRoom();
    RelaunchSmallMap();
    EXPECT_EQ(EnterRoom(), NodeNamed("Low"));
    EXPECT_FALSE(StaticGameData::specificNodeOverride);

    // Low is no battle by its kind, only by its contents.
    LeaveRoom();
    EXPECT_EQ(Scenes::Active()->Name(), "SmallMap");
    EXPECT_EQ(Scenes::FindWithTag("Player")->LocalScale(), Vec3(1));
}

TEST_F(MapTest, ASaveThatNamesAnUnknownRoomStartsFromTheTop) {
    StartSmallMap();
    EnterRoom();
    LeaveRoom();
    // A copy is changed and handed back with Save; SaveRun follows so that the relaunched game
    // finds the unknown name.
    auto record = *RunSaveData::Find<Map::MapControllerSaveData>();
    record.PreviousNodeName = "Attic";
    record.Save();
    SaveManager::SaveRun();

    RelaunchSmallMap();
    EXPECT_EQ(TakeLogged("a node called Attic"), 1);
    EXPECT_EQ(EnterRoom(), NodeNamed("Top"));
}

TEST_F(MapTest, AFullDiskIsToldOnceForEachStretchOfFailedSaves) {
    const auto returnToMap = [this](bool isDiskFull) {
        ASSERT_TRUE(EnterRoom());
        // Declared after EnterRoom, so the walk has a working disk and just the return to the map
        // meets a full one. It ends with the lambda.
        std::optional<FullDisk> full;
        if (isDiskFull) full.emplace();
        LeaveRoom();
    };
    StartRun();
    EXPECT_EQ(Notice(), "");

    returnToMap(true);
    EXPECT_EQ(Notice(), Strings::Translate("Menu/save_failed"));
    // Here a missing node is the right result: EnterRoom gives up after its 200 frames because the
    // open notice holds the hero back.
    EXPECT_FALSE(EnterRoom()) << "the hero set out while the notice was shown";
    ModalPanel::InScene()->ClosePanel();
    returnToMap(true);
    EXPECT_EQ(Notice(), "") << "told again within one stretch of failures";

    // A save that succeeds ends the stretch, so the next failure is told again.
    returnToMap(false);
    EXPECT_EQ(Notice(), "");
    returnToMap(true);
    EXPECT_EQ(Notice(), Strings::Translate("Menu/save_failed"));
    // Three returns met a full disk, and each logs two lines, also the one that showed no notice.
    EXPECT_EQ(TakeLogged("Could not save the game"), 6);
}

TEST_F(MapTest, ContinuingWithoutASaveStartsTheActAfresh) {
    // The pool holds one easy battle, so finding it in the first room proves that the act was set
    // up as for a new run.
    AddSmallMap("_potentialEasyBattles: [ForestEasy1]");
    ContinueRun("SmallMap");
    EXPECT_EQ(TakeLogged("Starting from the top"), 1);
    EXPECT_EQ(EnterRoom()->MapData, Content::Get<MapData>("ForestEasy1"));
}

TEST_F(MapTest, ARoomThatNoScenePlaysBecomesABattle) {
    StartSmallMap();
    // Replaces the contents after the map has set itself up, so the unknown kind is first met when
    // the hero enters.
    NodeNamed("Top")->MapData = Content::Make<Limbo>("Limbo");
    ASSERT_TRUE(EnterRoom());
    EXPECT_EQ(TakeLogged("SCENETYPE NOT MAPPED"), 1);
    EXPECT_TRUE(StaticGameData::dataToLoad.As<Data::MapDataBattle>());
}

TEST_F(MapTest, AMinigameThatWasNotJustDrawnStillGetsItsBouncers) {
    StartRun();
    const auto minigame = Controller()->GetPegMinigameScenario().data.As<MapDataPegMinigame>();
    // Clears what the draw may have set and puts the asset into the first room by hand. Bouncers
    // found afterwards must come from entering the room.
    minigame->bouncerPrefab = nullptr;
    Controller()->rootNode->MapData = minigame;
    EnterRoom();
    EXPECT_TRUE(minigame->bouncerPrefab);
}

TEST_F(MapTest, ThePreviewOpensAndClosesWithEveryDevice) {
    StartRun();
    EnterRoom();
    const SceneObject& camera = Camera::Main()->Object();
    // The place to which the camera must return exactly, after each device and at the end.
    const Vec3 home = camera.Position();
    for (const auto device :
         {Hands::Device::MOUSE, Hands::Device::TOUCH, Hands::Device::KEYBOARD, Hands::Device::GAMEPAD}) {
        Hands hands(*this, device);
        hands.PickUpDevice();
        ASSERT_TRUE(hands.Press(Scenes::FindNamed("Open")));
        ASSERT_TRUE(MapPreviewOpenClose::isOpen);
        EXPECT_EQ(camera.Position().x, Controller()->Object().Position().x);
        // Keyboard and pad have no pointer to drag with, so they scroll the map by the vertical
        // axis.
        if (!hands.UsePointer()) {
            hands.Tap("UIVertical", -1);
            Advance(0.5f);
            EXPECT_LT(camera.Position().y, home.y);
        }
        ASSERT_TRUE(hands.Press(Scenes::FindNamed("CloseMap")));
        Advance(0.5f);
        EXPECT_FALSE(MapPreviewOpenClose::isOpen);
        EXPECT_EQ(camera.Position(), home);
    }

    Hands(*this, Hands::Device::MOUSE).Press(Scenes::FindNamed("Open"));
    VirtualInput::FingerDown({640, 200});
    // Moves the finger by 10 a frame, from 200 to 490, so that the map sees a drag spread over 30
    // frames and not one jump.
    for (float y = 200; y < 500; y += 10) {
        VirtualInput::MoveFinger({640, y});
        Step();
    }
    VirtualInput::FingerUp({640, 500});
    Advance(1);
    const float dragged = camera.Position().y;
    EXPECT_LT(dragged, home.y - 5);
    // The wheel goes on from where the drag ended, so its effect is measured against that height
    // and not against home.
    VirtualInput::TurnWheel(-1);
    Advance(1);
    EXPECT_LT(camera.Position().y, dragged - 2);

    // The preview is still open here. No frame is stepped before the check, so the death of the
    // player must bring the camera home at once.
    Battle::PlayerHealthController::OnHealthDepleted();
    EXPECT_EQ(camera.Position(), home);
}

}  // namespace
