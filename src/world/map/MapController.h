#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Strings.h"
#include "platform/tween/Ease.h"
#include "run/data/Class.h"
#include "world/map/RoomType.h"

class BackgroundData;
class CameraFollowPoint;
class DeckManager;
class FloatVariable;
class Image;
class LoadMapData;
class MapData;
class MapDataPegMinigame;
class MapDataTreasure;
namespace Data {
class MapDataBattle;
class MapDataShop;
namespace Scenarios {
class MapDataScenario;
}
}  // namespace Data
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class RelicManager;
}

namespace Worldmap {
class MapNode;

/// The bosses of earlier acts that a scenario may bring back. It sits beside the map's controller.
class ScenarioBossFightData : public Component {
public:
    static void Describe(Fields<ScenarioBossFightData>& fields);

    std::vector<Ref<Data::MapDataBattle>> availableBossFights;
};

}  // namespace Worldmap

namespace Map {

class MapControllerSaveData;

/// What a room holds, and the pool that it came from.
struct RoomContents {
    Ref<MapData> data;
    MapDataType type = MapDataType::UNKNOWN;
};

/// Leads the player through one act: rolls its map, walks from room to room, fills and loads the rooms, and saves the
/// run at every return. It outlives the room scenes; the map is its first child, and is hidden while a room is played.
class MapController : public Component {
public:
    using Node = Ref<Worldmap::MapNode>;

    static constexpr int EASY_BATTLES_PER_AREA = 2;
    static constexpr int FINAL_WIN_SCENE_INDEX = 8;
    static constexpr const char* FINAL_SCENE_NAME = "FinalWinScene";
    static constexpr const char* MAIN_MENU_SCENE = "MainMenu";
    static constexpr const char* EASY_BATTLES_SAVE_KEY = "EasyBattles";
    static constexpr const char* RANDOM_BATTLES_SAVE_KEY = "RandomBattles";
    static constexpr const char* SCENARIOS_SAVE_KEY = "Scenarios";
    static constexpr const char* VISITED_SCENARIOS_SAVE_KEY = "VisitedScenarios";

    static inline Ref<MapController> instance;
    /// The map's name, the floor and the ladder level.
    static inline Event<std::string, int, int> OnNodeSelectionEvent;
    /// With the index of the present background.
    static inline Event<int> OnMapReturnEvent;

    static void Describe(Fields<MapController>& fields);
    /// Whether a scene of that name exists and is an act's map, rather than a room.
    static bool IsMapScene(std::string_view name);

    const std::vector<Node>& Nodes() const { return _nodes; }

    // Rooms

    /// The walk has reached the next room: counts the floor, draws the curtain and loads the room.
    void ResolveNode(Node node);
    void LoadSceneFromMapData(Ref<MapData> data);
    void LoadBattleFromScenario(bool elite);
    /// False, after a warning, in an act that has no earlier bosses: the scenario must then find its own way out.
    bool LoadBossBattleFromScenario();
    void LoadSpecificBattleFromScenario(Ref<Data::MapDataBattle> battle);
    /// Goes back to the map, on to the next act, or to the final victory.
    void ProceedAfterBattle();
    /// Makes the act's treasure the room to load.
    void AssignTreasureDataToStatic();

    // Contents

    void GenerateRandomMapData(Node node);
    RoomContents ChooseRandomBattle();
    RoomContents ChooseRandomMiniboss();
    /// Decides what an unknown room is.
    RoomContents GetRandomScenario(Node node);
    /// Without data when no remaining scenario suits the run.
    RoomContents AttemptGetTextScenario(Node node);
    RoomContents GetPegMinigameScenario();
    /// Finds the contents of a saved room again.
    Ref<MapData> GetMapDataByName(const std::string& name, MapDataType type);
    /// Counts a room against the present background, and moves on to the next when it has had its share.
    Ref<SceneObject> GetBackground();
    Ref<SceneObject> GetBackgroundNoTick() const;

    int Act = 1;
    Term mapNameLocKey;
    Nubbin::ClassSystem::Class debugClass = Nubbin::ClassSystem::Class::Nubbin;
    Node rootNode;
    int minTreasureNodes = 2;
    int minEliteNodes = 2;
    int minShopNodes = 2;
    /// Rooms entered in this act.
    int floorCount = 0;

    std::string battleSceneName = "Battle";
    std::string textScenarioName = "TextScenario";
    std::string treasureScenarioName = "Treasure";
    std::string pegMinigameScenarioName = "PegMinigame";
    std::string shopScenarioName = "ShopScenario";

    // In seconds.
    float prePanWaitTime = 1;
    float initialCameraPanTime = 8;
    float preWalkWaitTime = 1.25f;
    float postWalkWaitTime = 1;
    float nextLineColorTime = 1;
    float walkTime = 1;
    float fadeInTime = 0.4f;
    float fadeOutTime = 0.8f;
    Ease walkCurve = Ease::InOutSine;

    /// In the order in which they follow each other. The frames go by the same index.
    std::vector<Ref<BackgroundData>> backgroundData;
    std::vector<Ref<SceneObject>> battlePegboardFrame;
    std::vector<Ref<SceneObject>> scenarioPegboardFrame;
    std::vector<Ref<SceneObject>> pegMinigamePegboardFrame;
    int backgroundIndex = 0;
    /// Rooms counted against the present background.
    int currentRoomCount = 0;
    bool allowRepeatScenarios = false;

private:
    using Battles = std::vector<Ref<Data::MapDataBattle>>;
    using ScenarioList = std::vector<Ref<Data::Scenarios::MapDataScenario>>;

    // MapController.cpp: the life of an act
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstRun() override;
    void HandleSceneLoaded(Ref<Scene> scene);
    void ShowMap(bool shown) const;
    void StartAct();
    void RollMap();
    void PostProcessMap();
    void GenerateMinNodeTypes(Worldmap::RoomType type, int count, int minimum);
    void ReturnToMap();
    void SetUpPreviousAndNextNodes();
    int ChosenBranch() const;
    void AnnounceFloor(int floor) const;
    void WinRun();
    void CheckForUnlockableRelics() const;

    // MapControllerTravel.cpp: from one room to the next
    static Ref<Image> FindCurtain();
    void IntroFade();
    void IntroCameraPan();
    Routine PanToPlayer();
    void PostFadeInit();
    Routine WalkToNextNode();
    void FinishWalk();
    void SetPlayerMoving(bool moving) const;
    Routine NodeSelected(Node node);
    std::string SceneNameFor(const MapData& data) const;
    void FurnishRoom(Ref<MapData> data);

    // MapControllerContents.cpp: what the rooms hold
    void CreateMapDataLists();
    RoomContents ChooseContentsFor(Node node);
    RoomContents Treasure() const;
    RoomContents Shop() const;
    Ref<SceneObject> FrameFrom(const std::vector<Ref<SceneObject>>& frames) const;
    Ref<SceneObject> CurrentBouncer() const;
    Ref<MapData> FindInPools(const std::string& name, MapDataType type);
    void PrintRemainingScenarios() const;

    // MapControllerSaving.cpp
    void SaveMap() const;
    void SaveData() const;
    void SaveMapControllerData() const;
    void SavePlayerData() const;
    void SaveRemainingNodesData() const;
    /// False when the saved run cannot be taken up on this map.
    bool ContinueRun();
    void SetRunAside();
    void RebuildDataFromMapControllerSave(const MapControllerSaveData& record);
    void LoadMapControllerData(const MapControllerSaveData& record);
    void LoadPlayerData() const;
    void RebuildScenarioData();
    void PopulateRemainingMapDataFromSave(const std::vector<std::string>& names, MapDataType type);
    void RemoveVisitedScenariosFromPreviousMaps();
    void RecoverNextNode();

    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<DeckManager> _deckManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<LoadMapData> _loadMapData;
    Ref<FloatVariable> _playerHealth;
    Ref<FloatVariable> _playerMaxHealth;

    Ref<MapDataTreasure> _treasureMapData;
    Ref<Data::MapDataShop> _shopMapData;
    Battles _potentialEasyBattles;
    Battles _potentialRandomBattles;
    Battles _potentialEliteBattles;
    ScenarioList _potentialRandomScenarios;
    std::vector<Ref<MapDataPegMinigame>> _potentialPegMinigameScenarios;

    Battles _remainingEasyBattles;
    Battles _remainingRandomBattles;
    ScenarioList _remainingRandomScenarios;
    ScenarioList _visitedScenarios;
    int _numEasyBattles = 0;

    std::vector<Node> _nodes;
    /// The room entered last; none at the start of an act.
    Node _previousNode;
    Node _nextNode;
    /// The opening pan is still to come.
    bool _firstLoad = true;
    std::string _activeMapScene;
    Ref<SceneObject> _player;
    Vec3 _playerInitialPosition{0, 0, 0};
    Vec3 _playerDefaultScale{1, 1, 1};
    Ref<CameraFollowPoint> _cameraFollowPoint;
};

}  // namespace Map
