#pragma once

#include "run/saving/SaveObjectData.h"
#include "world/map/RoomType.h"

namespace Map {

/// Where the run stands on its map. A run can be continued exactly when this record exists.
class MapControllerSaveData : public RunSaveData {
public:
    static constexpr const char* MAP_CONTROLLER_SAVE_KEY = "MapController";
    static constexpr const char* KEY = MAP_CONTROLLER_SAVE_KEY;
    /// Stands for the previous room before the act's first has been entered.
    static constexpr const char* STARTING_NODE = "START";

    static void Describe(Fields<MapControllerSaveData>& fields);
    std::string Name() const override { return KEY; }
    /// The scene must be a map, and no count may fall below nothing.
    bool CanBeRestored() const override;

    std::string SceneName;
    std::string PreviousNodeName;
    int ChosenNextNodeIndex = 0;
    int BackgroundIndex = 0;
    int CurrentRoomCount = 0;
    int BombChestsOpened = 0;
    int NumEasyBattles = 0;
    bool AchievementsOn = true;
    int FloorCount = 0;
    int GoldAmount = 0;
    int TotalFloorCount = 0;
    int ShopOrbRemovedCount = 0;
};

/// One of an act's lists of rooms, by their names.
class RemainingNodesSaveData : public RunSaveData {
public:
    static constexpr const char* REMAINING_NODES_SAVE_KEY = "RemainingNodes_";

    static void Describe(Fields<RemainingNodesSaveData>& fields);
    static std::string KeyOf(const std::string& listName) { return REMAINING_NODES_SAVE_KEY + listName; }
    std::string Name() const override { return KeyOf(NodeListName); }
    bool CanBeRestored() const override;

    std::string NodeListName;
    std::vector<std::string> MapNameList;
    MapDataType MapType = MapDataType::UNKNOWN;
};

}  // namespace Map

namespace Worldmap {

/// One room of the map, under the name of its node.
class MapNodeSaveData : public RunSaveData {
public:
    static void Describe(Fields<MapNodeSaveData>& fields);
    std::string Name() const override { return NodeName; }
    bool CanBeRestored() const override;

    Worldmap::RoomType RoomType = Worldmap::RoomType::NONE;
    RoomState RoomStatus = RoomState::UPCOMING;
    /// Empty for a room without contents.
    std::string MapDataName;
    Map::MapDataType MapDataType = Map::MapDataType::UNKNOWN;
    int SelectedBossIndex = -1;
    std::string NodeName;
};

}  // namespace Worldmap
