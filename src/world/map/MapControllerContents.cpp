/*
 * Decides what each room holds and finds the contents of saved rooms again. A node's room type
 * leads to a method that picks from a pool, gives the pick the present background and returns it
 * with its map data type, which tells a later search where to look. Battles and scenarios are used
 * up from the remaining lists, while elites, minigames, the treasure and the shop can come again.
 * Battles and elites move the background sequence forward; the other rooms only borrow its present
 * state.
 */
#include "common/ListExtensions.h"
#include "run/data/BackgroundData.h"
#include "run/data/FloatVariable.h"
#include "run/data/MapDataBattle.h"
#include "run/data/MapDataPegMinigame.h"
#include "run/data/MapDataShop.h"
#include "run/data/MapDataTreasure.h"
#include "run/data/StaticGameData.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapController.h"
#include "world/map/MapDataScenario.h"
#include "world/map/MapNode.h"

using ArrayExtensions::GetFromLengthSafeIndex;
using NubbinUtils::ListExtensions::PickOrNone;
using NubbinUtils::ListExtensions::RemoveFirst;

namespace Map {
namespace {

// What an unknown room turns out to be. The rest are battles.
constexpr float TREASURE_CHANCE = 0.05f;
constexpr float TREASURE_CHANCE_WITH_RELIC = 0.12f;
constexpr float SCENARIO_CHANCE = 0.55f;
constexpr float SHOP_CHANCE = 0.04f;

// The list must not be empty. A battle marked ignoreRemove stays in it and may be drawn again.
Ref<MapData> DrawFrom(std::vector<Ref<Data::MapDataBattle>>& remaining) {
    const auto battle = Random::Pick(remaining);
    if (!battle->ignoreRemove) RemoveFirst(remaining, battle);
    return battle;
}

// Gives null when no entry has the name; of several with the same name, the first one wins.
template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& pool, const std::string& name) {
    const auto found = std::ranges::find_if(pool, [&name](const Ref<T>& data) { return data->Name() == name; });
    return found == pool.end() ? nullptr : *found;
}

/// Finds a room by name and takes it out of the pool, unless it may and does ask to stay.
template <class T>
Ref<T> TakeNamed(std::vector<Ref<T>>& pool, const std::string& name, bool mayStay = true) {
    const Ref<T> found = FindNamed(pool, name);
    // With `mayStay` false, even an entry marked ignoreRemove is taken out.
    if (found && !(mayStay && found->ignoreRemove)) RemoveFirst(pool, found);
    return found;
}

// The background is set on the data object itself, so even the const methods Treasure and Shop
// change the object they hand out. Missing data passes through untouched.
RoomContents WithBackground(RoomContents contents, Ref<SceneObject> background) {
    if (contents.data) contents.data->SetBackground(background);
    return contents;
}

}  // namespace

// Copies the lists, so that drawing from them leaves the full pools as they are.
void MapController::CreateMapDataLists() {
    _remainingEasyBattles = _potentialEasyBattles;
    _remainingRandomBattles = _potentialRandomBattles;
    _remainingRandomScenarios = _potentialRandomScenarios;
}

void MapController::GenerateRandomMapData(Node node) {
    const RoomContents contents = ChooseContentsFor(node);
    // The node is still written after the error: it then has no data, but does have the type that
    // was tried.
    if (!contents.data) Log::Error("Attempted to generate Unknown or bad map data type");
    node->MapData = contents.data;
    node->MapDataType = contents.type;
}

RoomContents MapController::ChooseContentsFor(Node node) {
    switch (node->RoomType) {
        using enum Worldmap::RoomType;
        case BATTLE: return ChooseRandomBattle();
        case MINI_BOSS: return ChooseRandomMiniboss();
        case TREASURE: return Treasure();
        case STORE: return Shop();
        case PEG_MINIGAME: return GetPegMinigameScenario();
        case SCENARIO: {
            // If no scenario suits the run, the room is treated as an unknown one and may become a
            // treasure, shop or fight.
            const RoomContents scenario = AttemptGetTextScenario(node);
            return scenario.data ? scenario : GetRandomScenario(node);
        }
        default: return GetRandomScenario(node);
    }
}

RoomContents MapController::ChooseRandomBattle() {
    RoomContents battle;
    // The first two battles of an act are easy ones. Should the easy pool run dry sooner, the
    // random battles follow at once; elites are the last resort when both lists are empty.
    if (_numEasyBattles < EASY_BATTLES_PER_AREA && !_remainingEasyBattles.empty()) {
        ++_numEasyBattles;
        battle = {DrawFrom(_remainingEasyBattles), MapDataType::EASY_BATTLE};
    } else if (!_remainingRandomBattles.empty()) {
        battle = {DrawFrom(_remainingRandomBattles), MapDataType::RANDOM_BATTLE};
    } else {
        battle = ChooseRandomMiniboss();
    }
    return WithBackground(battle, GetBackground());
}

RoomContents MapController::ChooseRandomMiniboss() {
    return WithBackground({PickOrNone(_potentialEliteBattles), MapDataType::ELITE_BATTLE}, GetBackground());
}

RoomContents MapController::Treasure() const {
    return WithBackground({_treasureMapData, MapDataType::TREASURE}, GetBackgroundNoTick());
}

RoomContents MapController::Shop() const {
    return WithBackground({_shopMapData, MapDataType::STORE}, GetBackgroundNoTick());
}

RoomContents MapController::GetPegMinigameScenario() {
    const auto minigame = PickOrNone(_potentialPegMinigameScenarios);
    // Set at the time of the pick, so that the bouncer matches the background the room is about to
    // get.
    if (minigame) minigame->bouncerPrefab = CurrentBouncer();
    return WithBackground({minigame, MapDataType::PEG_MINIGAME}, GetBackgroundNoTick());
}

RoomContents MapController::GetRandomScenario(Node node) {
    const bool hasMoreTreasure = _relicManager->RelicEffectActive(Relics::RelicEffect::MORE_TREASURE_NODES);
    // Zero for a room that PostProcessMap barred from being an elite, which leaves the three other
    // shares whole.
    const float eliteChance = node->canBeMiniboss ? _dedoruzurManager->GetUnknownMapEliteChance() : 0;
    // Treasures, scenarios and shops each give up a third of the elites' chance.
    const float givenUp = eliteChance / 3;
    // The limits are running sums, each built on the one before. With an elite chance of 0.06,
    // each gives up 0.02: treasure below 0.03, scenarios below 0.56, shops below 0.58, elites
    // below 0.64. Battles keep 0.36, the same as without elites. The relic lifts all the limits by
    // 0.07, which comes out of the battles.
    const float treasureLimit = (hasMoreTreasure ? TREASURE_CHANCE_WITH_RELIC : TREASURE_CHANCE) - givenUp;
    const float scenarioLimit = treasureLimit + SCENARIO_CHANCE - givenUp;
    const float shopLimit = scenarioLimit + SHOP_CHANCE - givenUp;

    // One roll serves all the comparisons; a fresh one for each would distort the shares.
    const float roll = Random::Value();
    if (roll < treasureLimit) return Treasure();
    if (roll < scenarioLimit) {
        if (const RoomContents scenario = AttemptGetTextScenario(node); scenario.data) return scenario;
    }
    if (roll < shopLimit) return Shop();
    return roll < shopLimit + eliteChance ? ChooseRandomMiniboss() : ChooseRandomBattle();
}

RoomContents MapController::AttemptGetTextScenario(Node node) {
    const int count = static_cast<int>(_remainingRandomScenarios.size());
    // A random start and a walk round the list try each scenario at most once. With five entries
    // and a start at 3, the order is 3, 4, 0, 1, 2. An empty list skips the loop, so the remainder
    // is never taken by zero.
    const int first = Random::Range(0, count);
    for (int tried = 0; tried < count; ++tried) {
        const auto scenario = _remainingRandomScenarios[(first + tried) % count];
        // A scenario that fails stays in the list, as the run may meet its conditions at a later
        // room.
        if (!scenario->ValidatePreReqs(this, _deckManager, _relicManager, node, _playerHealth->Value(),
                                       _playerMaxHealth->Value())) {
            Log::Info("Prerequisite missed for {}", scenario->Name());
            continue;
        }
        scenario->Init(_deckManager);
        // Moved from remaining to visited as soon as it is assigned to a room, not when the player
        // has finished it.
        RemoveFirst(_remainingRandomScenarios, scenario);
        _visitedScenarios.push_back(scenario);
        Log::Info("Adding {} to visited scenarios", scenario->Name());
        PrintRemainingScenarios();
        return WithBackground({scenario, MapDataType::RANDOM_SCENARIO}, GetBackgroundNoTick());
    }
    // The type is filled in even without data, so callers have to test `data`.
    return {nullptr, MapDataType::RANDOM_SCENARIO};
}

void MapController::PrintRemainingScenarios() const {
    std::string names;
    for (const auto& scenario : _remainingRandomScenarios) names += scenario->Name() + ";";
    Log::Info("Remaining scenarios: {}", names);
}

Ref<SceneObject> MapController::GetBackground() {
    if (backgroundData.empty()) return nullptr;
    const int length = GetFromLengthSafeIndex(backgroundData, backgroundIndex)->lengthOfRooms;
    // A length of 0 or less keeps the background for good, and so does being the last in the list.
    if (length > 0 && backgroundIndex + 1 < std::ssize(backgroundData) && currentRoomCount >= length) {
        ++backgroundIndex;
        currentRoomCount = 0;
    } else {
        ++currentRoomCount;
    }
    return GetBackgroundNoTick();
}

// For rooms that must not use up the background's share. Gives null when the act has no
// backgrounds.
Ref<SceneObject> MapController::GetBackgroundNoTick() const {
    return backgroundData.empty() ? nullptr : GetFromLengthSafeIndex(backgroundData, backgroundIndex)->Background;
}

Ref<SceneObject> MapController::CurrentBouncer() const {
    return backgroundData.empty() ? nullptr : GetFromLengthSafeIndex(backgroundData, backgroundIndex)->BouncerPrefab;
}

Ref<SceneObject> MapController::FrameFrom(const std::vector<Ref<SceneObject>>& frames) const {
    // The frame follows the background's index, so GetBackground also decides which frame comes
    // up.
    return frames.empty() ? nullptr : GetFromLengthSafeIndex(frames, backgroundIndex);
}

// The treasure asset has to be assigned, as it is used here without a check. The frame is set
// before the room is handed over for loading.
void MapController::AssignTreasureDataToStatic() {
    const auto treasure = Treasure().data;
    treasure->SetPegboardFrame(FrameFrom(scenarioPegboardFrame));
    StaticGameData::dataToLoad = treasure;
}

// Returns null after logging the error, so the caller has to cope with a room that is no longer
// known.
Ref<MapData> MapController::GetMapDataByName(const std::string& name, MapDataType type) {
    const auto data = FindInPools(name, type);
    if (!data) Log::Error("Did not find MapData by name: {}", name);
    return data;
}

// Searches the full pools, not the remaining lists. What is taken out here is therefore also
// absent from the next copy made by CreateMapDataLists. Elites and minigames are only looked up,
// since drawing them does not use them up either.
Ref<MapData> MapController::FindInPools(const std::string& name, MapDataType type) {
    switch (type) {
        using enum MapDataType;
        case EASY_BATTLE: return TakeNamed(_potentialEasyBattles, name);
        case RANDOM_BATTLE: return TakeNamed(_potentialRandomBattles, name);
        case ELITE_BATTLE: return FindNamed(_potentialEliteBattles, name);
        // Scenarios marked ignoreRemove stay available only where the act allows repeats.
        case RANDOM_SCENARIO: return TakeNamed(_potentialRandomScenarios, name, allowRepeatScenarios);
        case TREASURE: return Treasure().data;
        case STORE: return Shop().data;
        case PEG_MINIGAME: return FindNamed(_potentialPegMinigameScenarios, name);
        default: Log::Error("Unknown MapDataType when loading data!"); return nullptr;
    }
}

}  // namespace Map
