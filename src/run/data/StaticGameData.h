#pragma once

#include "frontend/loadout/ClassLoadoutPairs.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Math.h"
#include "run/relics/RelicRarity.h"

class MapData;
class SceneObject;
namespace Relics {
class Relic;
}
namespace Worldmap {
class MapNode;
}

/// What one scene of a run hands to the next.
struct StaticGameData {
    StaticGameData() = delete;

    /// The node being entered or played, and its room.
    static inline Ref<Worldmap::MapNode> currentNode;
    static inline Ref<MapData> dataToLoad;
    /// The child that the last navigation shot picked.
    static inline int& chosenNextNodeIndex = ClassWide(0);
    /// The next node, when a scenario names it.
    static inline Ref<Worldmap::MapNode> specificNodeOverride;
    /// The map scene that a room returns to.
    static inline std::string& activeMapScene = ClassWide<std::string>();
    /// The build index of the next act's map after a boss; -1 when there is none.
    static inline int& loadNextSceneIndex = ClassWide(-1);
    /// Where a won battle leads when a scenario started it.
    static inline std::string& battleVictorySceneOverride = ClassWide<std::string>();
    /// Replaces the next battle's own relic reward, once.
    static inline Relics::RelicRarity& relicRarityOverride = ClassWide(Relics::RelicRarity::NONE);

    static inline int& totalFloorCount = ClassWide(0);
    static inline bool& hasReachedBoss = ClassWide(false);
    static inline int& StoreNumberOfOrbsRemoved = ClassWide(0);

    // From the loadout screen.
    static inline auto& StartingRelics = ClassWide<std::vector<Ref<Relics::Relic>>>();
    static inline auto& StartingOrbs = ClassWide<std::vector<Ref<SceneObject>>>();
    static inline auto& classLoadouts = ClassWide<std::vector<NubbinUI::LoadoutManager::ClassLoadoutPairs>>();

    /// The board's extent: the least value, then the greatest.
    static inline const Vec2 battleXBounds{-8, 8};
    static inline const Vec2 battleYBounds{-9.5f, 5};
};
