/*
 * Writes the progress of a run on the map into save records and builds it up again when the run is
 * continued. SaveMap has the nodes record their own states, while SaveData gathers the counters,
 * health, room lists, deck and relics before the run is saved. ContinueRun goes the other way: the
 * controller's record first, then the managers and lists, then the nodes, and last the way to the
 * next room. Nodes and rooms are recorded by name, so a name ties each record to its object. Some
 * of the counters are static members of other classes and are written back there.
 */
#include "common/ListExtensions.h"
#include "hud/pause/ModalPanel.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/FloatVariable.h"
#include "run/data/LoadMapData.h"
#include "run/data/MapDataBattle.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/CorruptionNotice.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "world/map/MapController.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapNode.h"
#include "world/map/MapSaveData.h"
#include "world/treasure/ChestScenarioController.h"

using Nubbin::Achievements::AchievementManager;
using Worldmap::RoomState;
using PlayerStatsSaveData = Battle::PlayerHealthController::PlayerStatsSaveData;

namespace Map {
namespace {

template <class T>
std::vector<std::string> GetMapNames(const std::vector<Ref<T>>& rooms) {
    std::vector<std::string> names;
    for (const auto& room : rooms) names.push_back(room->Name());
    return names;
}

/// In the order of the names; those that the pool no longer holds are dropped.
template <class T>
std::vector<Ref<T>> FindMapsAndPopulate(const std::vector<Ref<T>>& pool, const std::vector<std::string>& names) {
    std::vector<Ref<T>> found;
    // Each name is looked up in the whole pool: the names {B, X, A} over a pool {A, B} give {B,
    // A}. A name listed twice is found twice, and pool entries that share a name all come along.
    for (const std::string& name : names) {
        std::ranges::copy_if(pool, std::back_inserter(found), [&name](auto room) { return room->Name() == name; });
    }
    return found;
}

// The list name tells the records apart, not the type: the remaining and the visited scenarios are
// both saved as RANDOM_SCENARIO.
void SaveList(const char* listName, std::vector<std::string> names, MapDataType type) {
    RemainingNodesSaveData record;
    record.NodeListName = listName;
    record.MapNameList = std::move(names);
    record.MapType = type;
    record.Save();
}

auto FindList(const char* listName) {
    return RunSaveData::Find<RemainingNodesSaveData>(RemainingNodesSaveData::KeyOf(listName));
}

}  // namespace

void MapController::SaveMap() const {
    for (const Node& node : _nodes) node->SaveNode();
    SaveManager::RequestSave();
}

// Node states are not handed over here; SaveMap does that. SaveRun has to follow the calls that
// hand over their records, or it would run before they are up to date. A notice shown at the end
// holds the hero back in WalkToNextNode until it is closed.
void MapController::SaveData() const {
    SaveMapControllerData();
    SavePlayerData();
    SaveRemainingNodesData();
    _deckManager->SaveDeckData();
    _relicManager->SaveRelicData();
    _dedoruzurManager->SaveDedoruzurData();
    Saving::PersistentPlayerData::Instance()->SavePersistentData();
    SaveManager::SaveRun();
    Saving::ShowSaveNotices(ModalPanel::InScene());
}

// LoadMapControllerData must read back what is added here. SceneName is the one field that it
// leaves alone.
void MapController::SaveMapControllerData() const {
    MapControllerSaveData record;
    record.SceneName = _activeMapScene;
    // Before the first room there is no previous node, so a fixed marker stands in for its name.
    // Loading compares against the same marker and then looks for no node.
    record.PreviousNodeName = _previousNode ? _previousNode->Object().Name() : MapControllerSaveData::STARTING_NODE;
    record.ChosenNextNodeIndex = StaticGameData::chosenNextNodeIndex;
    record.BackgroundIndex = backgroundIndex;
    record.CurrentRoomCount = currentRoomCount;
    record.BombChestsOpened = Scenarios::ChestScenarioController::bombChestsOpened;
    record.NumEasyBattles = _numEasyBattles;
    record.AchievementsOn = AchievementManager::AchievementsOn;
    record.FloorCount = floorCount;
    record.GoldAmount = Currency::CurrencyManager::Instance()->GoldAmount();
    record.TotalFloorCount = StaticGameData::totalFloorCount;
    record.ShopOrbRemovedCount = StaticGameData::StoreNumberOfOrbsRemoved;
    record.Save();
}

void MapController::SavePlayerData() const {
    PlayerStatsSaveData(_playerHealth->Value(), _playerMaxHealth->Value()).Save();
}

void MapController::SaveRemainingNodesData() const {
    SaveList(EASY_BATTLES_SAVE_KEY, GetMapNames(_remainingEasyBattles), MapDataType::EASY_BATTLE);
    SaveList(RANDOM_BATTLES_SAVE_KEY, GetMapNames(_remainingRandomBattles), MapDataType::RANDOM_BATTLE);
    SaveList(SCENARIOS_SAVE_KEY, GetMapNames(_remainingRandomScenarios), MapDataType::RANDOM_SCENARIO);
    SaveList(VISITED_SCENARIOS_SAVE_KEY, GetMapNames(_visitedScenarios), MapDataType::RANDOM_SCENARIO);
}

// Returns false when the map cannot take the run up, and true otherwise, which includes the fresh
// start made when no record exists. The controller's data is restored before the nodes, because
// the last step needs both _previousNode and the node states.
bool MapController::ContinueRun() {
    const auto record = RunSaveData::Find<MapControllerSaveData>();
    if (!record) {
        Log::Error("Expected saved map data, but there was none. Starting from the top...");
        StartAct();
        return true;
    }
    RebuildDataFromMapControllerSave(*record);
    // Without this check RecoverNextNode would ask an empty list of children for the chosen
    // branch.
    if (_previousNode && _previousNode->ChildNodes().empty()) {
        Log::Warning("The saved run stands in {}, from which no way leads on", _previousNode->Object().Name());
        return false;
    }
    SaveManager::RequestLoad();
    for (const Node& node : _nodes) node->LoadNode();
    RecoverNextNode();
    // Listeners get the restored index, so this has to come after the record was read.
    if (!backgroundData.empty()) OnMapReturnEvent(backgroundIndex);
    return true;
}

/// A run that its map cannot take up is a damaged one: it goes aside as an unreadable file would, and the menu says
/// so and offers a new run.
void MapController::SetRunAside() {
    _loadMapData->NewGame = _loadMapData->ContinueGame = false;
    ToolBox::Serialization::DataSerializer::SetFileAside(SaveObjectData::SaveType::RUN);
    Object().Destroy();
    Scenes::Load(MAIN_MENU_SCENE);
}

// The controller's record goes first: it restores the floorCount that is announced at the end.
void MapController::RebuildDataFromMapControllerSave(const MapControllerSaveData& record) {
    LoadMapControllerData(record);
    _relicManager->LoadRelicData();
    LoadPlayerData();
    RebuildScenarioData();
    _deckManager->LoadDeckData();
    _dedoruzurManager->LoadDedoruzurData();
    AnnounceFloor(floorCount);
}

// When the named node is not on this map, _previousNode stays as it was and the chosen branch is
// not restored, but the counters and the gold below still are. With no previous node,
// RecoverNextNode then opens the root.
void MapController::LoadMapControllerData(const MapControllerSaveData& record) {
    if (record.PreviousNodeName != MapControllerSaveData::STARTING_NODE) {
        for (const Node& node : _nodes) {
            if (node->Object().Name() == record.PreviousNodeName) _previousNode = node;
        }
        if (_previousNode) {
            StaticGameData::chosenNextNodeIndex = record.ChosenNextNodeIndex;
        } else {
            Log::Error("We've tried to load a node called {} and failed. Starting from the top...",
                       record.PreviousNodeName);
        }
    }
    currentRoomCount = record.CurrentRoomCount;
    backgroundIndex = record.BackgroundIndex;
    Scenarios::ChestScenarioController::bombChestsOpened = record.BombChestsOpened;
    _numEasyBattles = record.NumEasyBattles;
    AchievementManager::AchievementsOn = record.AchievementsOn;
    floorCount = record.FloorCount;
    StaticGameData::totalFloorCount = record.TotalFloorCount;
    StaticGameData::StoreNumberOfOrbsRemoved = record.ShopOrbRemovedCount;

    // Emptying the purse first makes the saved amount the new total: with 100 gold in it and 250
    // in the record, the run continues with 250 and not 350.
    const auto purse = Currency::CurrencyManager::Instance();
    purse->ClearGold();
    purse->AddGold(record.GoldAmount, true);
}

// Without a record, health and maximum health keep the values they already have.
void MapController::LoadPlayerData() const {
    if (const auto record = RunSaveData::Find<PlayerStatsSaveData>()) {
        record->ApplyTo(*_playerHealth, *_playerMaxHealth);
    } else {
        Log::Warning("Attempted to load player data and it was missing from our saves");
    }
}

void MapController::RebuildScenarioData() {
    // The visited scenarios are left out of this loop on purpose: their record has the type
    // RANDOM_SCENARIO too and would overwrite the remaining ones. A list without a record keeps
    // its present content.
    for (const char* listName : {EASY_BATTLES_SAVE_KEY, RANDOM_BATTLES_SAVE_KEY, SCENARIOS_SAVE_KEY}) {
        if (const auto list = FindList(listName)) PopulateRemainingMapDataFromSave(list->MapNameList, list->MapType);
    }
    RemoveVisitedScenariosFromPreviousMaps();
}

// Replaces the list for the type instead of adding to it, so a second call with the same names
// changes nothing. Other types are logged and leave the lists untouched.
void MapController::PopulateRemainingMapDataFromSave(const std::vector<std::string>& names, MapDataType type) {
    switch (type) {
        case MapDataType::EASY_BATTLE: _remainingEasyBattles = FindMapsAndPopulate(_potentialEasyBattles, names); break;
        case MapDataType::RANDOM_BATTLE:
            _remainingRandomBattles = FindMapsAndPopulate(_potentialRandomBattles, names);
            break;
        case MapDataType::RANDOM_SCENARIO:
            _remainingRandomScenarios = FindMapsAndPopulate(_potentialRandomScenarios, names);
            PrintRemainingScenarios();
            break;
        default: Log::Error("Requested populate {} but we don't have any lists for that", EnumName(type));
    }
}

void MapController::RemoveVisitedScenariosFromPreviousMaps() {
    // Cleared first, so that a run without this record ends up with no visited scenarios.
    _visitedScenarios.clear();
    if (const auto visited = FindList(VISITED_SCENARIOS_SAVE_KEY)) {
        _visitedScenarios = FindMapsAndPopulate(_potentialRandomScenarios, visited->MapNameList);
    }
    // Both lists are drawn from _potentialRandomScenarios, so equal entries are the same object.
    // This must follow the filling of the remaining list: {A, B, C} with B visited becomes {A, C}.
    for (const auto& scenario : _visitedScenarios) std::erase(_remainingRandomScenarios, scenario);
}

/// The saved states are trusted to name the next room: when it is not the chosen branch, a tunnel leads there.
void MapController::RecoverNextNode() {
    // Nothing has been visited yet, so the root becomes NEXT and passes states and icons down to
    // the rooms below it.
    if (!_previousNode) {
        rootNode->SetActiveState(RoomState::NEXT, true, true);
        return;
    }
    const Node branch = _previousNode->ChildNodes().at(ChosenBranch());
    // Reads the states that LoadNode restored, so the nodes must be loaded by now. The override
    // set here makes WalkToNextNode use the tunnel, and FinishWalk clears it.
    for (const Node& node : _nodes) {
        if (node->RoomStatus() == RoomState::NEXT && node != branch) StaticGameData::specificNodeOverride = node;
    }
}

}  // namespace Map
