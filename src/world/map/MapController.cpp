/*
 * Runs one act, from the making of its map until the player leaves it. The first run either takes
 * up the saved run or rolls a new map; after that, each scene load decides whether the map is
 * hidden for a room or brought back and set up for the next step. Rooms steer it through
 * StaticGameData, which holds the chosen branch, a forced next node and the scene that follows a
 * battle. The first controller holds `instance` until it is destroyed, so moving on to another act
 * has to destroy it.
 */
#include "world/map/MapController.h"

#include "common/ListExtensions.h"
#include "platform/render/Camera.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/BackgroundData.h"
#include "run/data/FloatVariable.h"
#include "run/data/LoadMapData.h"
#include "run/data/MapDataBattle.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/MapDataShop.h"
#include "run/data/MapDataTreasure.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "world/map/CameraFollowPoint.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapNode.h"
#include "world/map/MapPreviewOpenClose.h"
#include "world/treasure/ChestScenarioController.h"

using Worldmap::RoomState;
using Worldmap::RoomType;

void Worldmap::ScenarioBossFightData::Describe(Fields<ScenarioBossFightData>& fields) {
    fields.Add("availableBossFights", &ScenarioBossFightData::availableBossFights);
}
REGISTER_TYPE(Worldmap::ScenarioBossFightData);

namespace Map {
namespace {

bool IsElite(MapController::Node node) { return node->RoomType == RoomType::MINI_BOSS; }

/// Whether a top-up may change the room's kind.
bool IsConvertible(MapController::Node node) {
    // These are the kinds that get topped up. Were they convertible, filling up the shops could
    // take away an elite or treasure that an earlier top-up had just placed.
    const bool isScarce = IsElite(node) || node->RoomType == RoomType::TREASURE || node->RoomType == RoomType::STORE;
    // Rooms with their own list of possible contents keep their kind too, as those contents would
    // not fit another.
    return !isScarce && !node->isFixedNode && !node->isFinalNode && node->potentialMapData().empty();
}

}  // namespace

void MapController::Describe(Fields<MapController>& fields) {
    fields.Add("Act", &MapController::Act)
        .Add("mapNameLocKey", &MapController::mapNameLocKey)
        .Add("_dedoruzurManager", &MapController::_dedoruzurManager)
        .Add("_deckManager", &MapController::_deckManager)
        .Add("_relicManager", &MapController::_relicManager)
        .Add("_treasureMapData", &MapController::_treasureMapData)
        .Add("_shopMapData", &MapController::_shopMapData)
        .Add("_loadMapData", &MapController::_loadMapData)
        .Add("_playerHealth", &MapController::_playerHealth)
        .Add("_playerMaxHealth", &MapController::_playerMaxHealth)
        .Add("debugClass", &MapController::debugClass)
        .Add("battleSceneName", &MapController::battleSceneName)
        .Add("textScenarioName", &MapController::textScenarioName)
        .Add("treasureScenarioName", &MapController::treasureScenarioName)
        .Add("pegMinigameScenarioName", &MapController::pegMinigameScenarioName)
        .Add("shopScenarioName", &MapController::shopScenarioName)
        .Add("walkCurve", &MapController::walkCurve)
        .Add("prePanWaitTime", &MapController::prePanWaitTime)
        .Add("initialCameraPanTime", &MapController::initialCameraPanTime)
        .Add("preWalkWaitTime", &MapController::preWalkWaitTime)
        .Add("postWalkWaitTime", &MapController::postWalkWaitTime)
        .Add("nextLineColorTime", &MapController::nextLineColorTime)
        .Add("walkTime", &MapController::walkTime)
        .Add("fadeInTime", &MapController::fadeInTime)
        .Add("fadeOutTime", &MapController::fadeOutTime)
        .Add("backgroundData", &MapController::backgroundData)
        .Add("battlePegboardFrame", &MapController::battlePegboardFrame)
        .Add("scenarioPegboardFrame", &MapController::scenarioPegboardFrame)
        .Add("pegMinigamePegboardFrame", &MapController::pegMinigamePegboardFrame)
        .Add("minTreasureNodes", &MapController::minTreasureNodes)
        .Add("minEliteNodes", &MapController::minEliteNodes)
        .Add("minShopNodes", &MapController::minShopNodes)
        .Add("rootNode", &MapController::rootNode)
        .Add("_potentialEasyBattles", &MapController::_potentialEasyBattles)
        .Add("_potentialRandomBattles", &MapController::_potentialRandomBattles)
        .Add("_potentialEliteBattles", &MapController::_potentialEliteBattles)
        .Add("_potentialRandomScenarios", &MapController::_potentialRandomScenarios)
        .Add("_visitedScenarios", &MapController::_visitedScenarios)
        .Add("_potentialPegMinigameScenarios", &MapController::_potentialPegMinigameScenarios)
        .Add("allowRepeatScenarios", &MapController::allowRepeatScenarios);
}
REGISTER_TYPE(MapController);

bool MapController::IsMapScene(std::string_view name) {
    // The test is case-sensitive and matches anywhere in the name, so a room's scene must not have
    // "Map" in its name: HandleSceneLoaded would take it for a return to the map.
    return name.find("Map") != std::string_view::npos && Scenes::Exists(name);
}

void MapController::OnCreated() {
    if (!_playerHealth) Log::Error("{} has no health asset", Path());
    if (!_playerMaxHealth) Log::Error("{} has no maximum health asset", Path());

    // Every return from a room loads the map's scene anew, and with it a second controller.
    if (instance && !instance->IsDestroyed()) {
        // The newcomer leaves before it collects nodes or claims `instance`; the older controller
        // holds the progress of the act and shows its own map again.
        Object().Destroy();
        instance->ShowMap(true);
        return;
    }
    instance = this;
    _activeMapScene = Scenes::Active()->Name();
    _nodes = Object().GetAllInChildren<Worldmap::MapNode>();
    _player = Scenes::FindWithTag("Player");
    _playerInitialPosition = _player->Position();
    _playerDefaultScale = _player->LocalScale();
    _cameraFollowPoint = Get<CameraFollowPoint>();
    Object().KeepAcrossScenes();
}

void MapController::OnActivated() {
    Listen(Scenes::OnLoaded, &MapController::HandleSceneLoaded);
    Listen(SaveManager::OnSaveRequested, &MapController::SaveData);
}

void MapController::OnFirstRun() {
    // A new game wins if both flags are set. With neither set this is a further act of a running
    // game, and StartAct leaves gold and counters alone.
    const bool isContinuing = _loadMapData->ContinueGame && !_loadMapData->NewGame;
    if (isContinuing) {
        // Leaving here skips the node setup, the map save and the clearing of the flags below.
        if (!ContinueRun()) return SetRunAside();
    } else {
        StartAct();
    }
    SetUpPreviousAndNextNodes();
    if (!isContinuing) SaveMap();
    IntroFade();
    // Cleared only now because StartAct reads NewGame. If it stayed set, a later act sharing this
    // object would begin by emptying the purse.
    _loadMapData->NewGame = _loadMapData->ContinueGame = false;
}

// Only the child is switched, not the controller's own object, so the controller keeps hearing
// scene loads while the map is hidden.
void MapController::ShowMap(bool shown) const { Object().Child(0)->SetActive(shown); }

void MapController::StartAct() {
    RollMap();
    // A maximum of 0 is taken to mean that health was never set up. Any other value is carried
    // over, so damage from the previous act remains.
    if (_playerMaxHealth->Value() == 0) {
        _playerMaxHealth->Reset();
        _playerHealth->Reset();
    }
    if (_loadMapData->NewGame) {
        const auto purse = Currency::CurrencyManager::Instance();
        // Emptied first, so that the new run holds the starting gold alone and nothing left from
        // an earlier one.
        purse->ClearGold();
        purse->AddGold(_dedoruzurManager->GetStartingGold(), true);
        StaticGameData::totalFloorCount = 0;
        StaticGameData::StoreNumberOfOrbsRemoved = 0;
    } else {
        RemoveVisitedScenariosFromPreviousMaps();
    }
    AnnounceFloor(1);
}

void MapController::RollMap() {
    // Has to come before any room is filled: battles and scenarios are drawn from the remaining
    // lists, which this copies from the full pools.
    CreateMapDataLists();
    rootNode->SetActiveState(RoomState::NEXT, true, true);
    Scenarios::ChestScenarioController::bombChestsOpened = 0;
    PostProcessMap();
    rootNode->DrawLinesToChildren();
}

void MapController::PostProcessMap() {
    // With the default minimums of 2 each, a map of five rooms is left just as it was rolled,
    // neighbouring elites included.
    if (std::ssize(_nodes) < minShopNodes + minTreasureNodes + minEliteNodes) return;

    std::map<RoomType, int> counts;
    for (const Node& node : _nodes) {
        if (node->isFixedNode || node->isFinalNode) continue;
        if (IsElite(node) && std::ranges::any_of(node->ChildNodes(), IsElite)) {
            // The mark outlasts the reroll: if the room ends up unknown, GetRandomScenario gives
            // it no chance of an elite either.
            node->canBeMiniboss = false;
            node->GenerateRoomType();
            node->GenerateIcon();
        } else {
            ++counts[node->RoomType];
        }
    }
    // The order sets the priority when rooms are short. If one elite and one shop are missing but
    // a single room is convertible, the elite gets it. The candidates are gathered anew in each
    // call, so a room converted for one kind is no longer open to the next.
    GenerateMinNodeTypes(RoomType::MINI_BOSS, counts[RoomType::MINI_BOSS], minEliteNodes);
    GenerateMinNodeTypes(RoomType::TREASURE, counts[RoomType::TREASURE], minTreasureNodes);
    GenerateMinNodeTypes(RoomType::STORE, counts[RoomType::STORE], minShopNodes);
}

void MapController::GenerateMinNodeTypes(RoomType type, int count, int minimum) {
    std::vector<Node> candidates;
    std::ranges::copy_if(_nodes, std::back_inserter(candidates), IsConvertible);
    // Running out of candidates ends the top-up quietly, so the minimum is a goal and not a
    // guarantee. With a count of 1 and a minimum of 2, one room is converted.
    for (; count < minimum && !candidates.empty(); ++count) {
        const Node node = Random::Pick(candidates);
        std::erase(candidates, node);
        node->RoomType = type;
        // The icon was made for the old kind and has to be made again after the change.
        node->GenerateIcon();
    }
}

void MapController::HandleSceneLoaded(Ref<Scene> scene) {
    if (!IsMapScene(scene->Name())) {
        ShowMap(false);
        // The controller outlives the map's scene, so without this the follower would go on moving
        // the main camera inside the room.
        _cameraFollowPoint->SetEnabled(false);
    } else if (!_firstLoad) {
        // On the first load OnFirstRun does the setup instead; running both would prepare the next
        // node and save twice.
        ReturnToMap();
    }
    AnnounceFloor(floorCount);
}

void MapController::ReturnToMap() {
    // Drops the scene index left by the last room; otherwise ProceedAfterBattle could follow it
    // again after the next battle.
    StaticGameData::loadNextSceneIndex = -1;
    if (const auto preview = Get<MinimapView::MapPreviewOpenClose>()) preview->CloseMapUI();
    if (!backgroundData.empty()) OnMapReturnEvent(backgroundIndex);
    // Jumps straight to the hero before the follower is switched on again.
    Camera::Main()->Object().SetPosition(Vec2(_player->Position()));
    _cameraFollowPoint->SetEnabled(true);
    SetUpPreviousAndNextNodes();
    IntroFade();
    SaveMap();
}

void MapController::SetUpPreviousAndNextNodes() {
    if (_previousNode) {
        // A forced node takes precedence over the branch that the player chose, and need not be a
        // child of the previous one.
        _nextNode = StaticGameData::specificNodeOverride;
        if (!_nextNode) _nextNode = _previousNode->ChildNodes().at(ChosenBranch());
        _previousNode->SetActiveState(RoomState::PREVIOUS, true, false);
        _nextNode->SetActiveState(RoomState::NEXT, true, false);
    } else {
        // No previous node means that the act has just begun, and RollMap has already marked the
        // root as next.
        _nextNode = rootNode;
    }
    _nextNode->GenerateMapData();
}

int MapController::ChosenBranch() const {
    const int last = static_cast<int>(_previousNode->ChildNodes().size()) - 1;
    // Keeps a stale or too large index on an existing branch: with three children, 5 becomes 2 and
    // -1 becomes 0. The previous node must have at least one child.
    return Math::Clamp(StaticGameData::chosenNextNodeIndex, 0, last);
}

void MapController::AnnounceFloor(int floor) const {
    OnNodeSelectionEvent(Strings::Translate(mapNameLocKey.key), floor, _dedoruzurManager->currentDedoruzurLevel);
}

// A positive scene index comes first, then a named scene, then the final victory. Index 0 counts
// as none, just like the -1 that ReturnToMap sets.
void MapController::ProceedAfterBattle() {
    if (StaticGameData::loadNextSceneIndex > 0) {
        // The win is recorded before the scene is loaded and this object destroyed.
        if (StaticGameData::loadNextSceneIndex == FINAL_WIN_SCENE_INDEX) WinRun();
        Scenes::Load(StaticGameData::loadNextSceneIndex);
        // Frees `instance`: while this controller lives, the one on the next map would destroy
        // itself in OnCreated and the old act would go on.
        Object().Destroy();
    } else if (!StaticGameData::battleVictorySceneOverride.empty()) {
        Scenes::Load(StaticGameData::battleVictorySceneOverride);
    } else {
        _dedoruzurManager->DedoruzurVictoryAchieved();
        Scenes::Load(FINAL_SCENE_NAME);
    }
}

void MapController::WinRun() {
    // The end of the run and its win reach the disk as one: a kill between them would lose the win, or leave the run
    // to be won a second time.
    const ToolBox::Serialization::DataSerializer::JointSave asOne;
    // The joint save lasts until the end of this method, so the delete, the victory and the
    // profile all fall within it. It has to remain a named local, since an unnamed one would end
    // at once.
    SaveManager::RequestDelete();
    _dedoruzurManager->DedoruzurVictoryAchieved();
    StaticGameData::dataToLoad = nullptr;
    CheckForUnlockableRelics();
    // Comes after the unlocks, which so far have only changed the profile in memory.
    Saving::PersistentPlayerData::Instance()->SavePersistentData();
}

void MapController::CheckForUnlockableRelics() const {
    const auto profile = Saving::PersistentPlayerData::Instance();
    // Each table pairs a relic that must be active at the end of the run with the relic it
    // unlocks.
    const auto unlockFrom = [&](const auto& table) {
        for (const auto& [owned, unlocked] : table) {
            if (_relicManager->RelicEffectActive(owned)) profile->SetRelicUnlocked(unlocked);
        }
    };
    if (Nubbin::Achievements::AchievementManager::AchievementsOn) {
        // Earned by the win itself, whatever relics are held. It is added only if missing, since
        // the list persists from win to win.
        NubbinUtils::ListExtensions::AddIfMissing(profile->UnlockedRelics, Relics::RelicEffect::CRIT_PIT);
        unlockFrom(Relics::RelicManager::unlockableRelicsOnBeatingTheGame);
    }
    // These do not depend on achievements being on.
    unlockFrom(Relics::RelicManager::unlockableJokeRelics);
}

}  // namespace Map
