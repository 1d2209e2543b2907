/*
 * Ties the fields of the run's map records to the names they are stored under, and judges whether
 * loaded values make sense. Stored names are separate from the members' own, so a member can be
 * renamed freely, but changing a stored name would lose that value from older saves. The checks do
 * not look up the rooms or contents that a record names.
 */
#include "world/map/MapSaveData.h"

#include "world/map/MapController.h"
#include "world/map/MapNode.h"

namespace Map {

void MapControllerSaveData::Describe(Fields<MapControllerSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_sceneName", &MapControllerSaveData::SceneName)
        .Add("_previousNodeName", &MapControllerSaveData::PreviousNodeName)
        .Add("_chosenNextNodeIndex", &MapControllerSaveData::ChosenNextNodeIndex)
        .Add("_backgroundIndex", &MapControllerSaveData::BackgroundIndex)
        .Add("_currentRoomCount", &MapControllerSaveData::CurrentRoomCount)
        .Add("_bombChestsOpened", &MapControllerSaveData::BombChestsOpened)
        .Add("_numEasyBattles", &MapControllerSaveData::NumEasyBattles)
        .Add("_achievementsOn", &MapControllerSaveData::AchievementsOn)
        .Add("_floorCount", &MapControllerSaveData::FloorCount)
        .Add("_goldAmount", &MapControllerSaveData::GoldAmount)
        .Add("_totalFloorCount", &MapControllerSaveData::TotalFloorCount)
        .Add("_shopOrbRemovedCount", &MapControllerSaveData::ShopOrbRemovedCount);
}
REGISTER_TYPE(MapControllerSaveData);

bool MapControllerSaveData::CanBeRestored() const {
    const int counts[] = {BackgroundIndex, CurrentRoomCount, BombChestsOpened, NumEasyBattles,
                          FloorCount,      GoldAmount,       TotalFloorCount,  ShopOrbRemovedCount};
    // Zero is fine, as it is the default, but a single -1 among the counts rejects the whole
    // record.
    return MapController::IsMapScene(SceneName) && std::ranges::all_of(counts, [](int count) { return count >= 0; });
}

void RemainingNodesSaveData::Describe(Fields<RemainingNodesSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_nodeListName", &RemainingNodesSaveData::NodeListName)
        .Add("_mapNameList", &RemainingNodesSaveData::MapNameList)
        .Add("_mapType", &RemainingNodesSaveData::MapType);
}
REGISTER_TYPE(RemainingNodesSaveData);

// A stored number need not match an enumerator: 10 lies past SPECIFIED and fails. An empty list of
// names passes.
bool RemainingNodesSaveData::CanBeRestored() const { return IsEnumerator(MapType); }

}  // namespace Map

namespace Worldmap {

void MapNodeSaveData::Describe(Fields<MapNodeSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_roomType", &MapNodeSaveData::RoomType)
        .Add("_roomStatus", &MapNodeSaveData::RoomStatus)
        .Add("_mapDataName", &MapNodeSaveData::MapDataName)
        .Add("_mapDataType", &MapNodeSaveData::MapDataType)
        .Add("_isSelectedBossIndex", &MapNodeSaveData::SelectedBossIndex)
        .Add("_name", &MapNodeSaveData::NodeName);
}
REGISTER_TYPE(MapNodeSaveData);

bool MapNodeSaveData::CanBeRestored() const {
    // An index of -1 passes as no chosen boss, while -2 fails. The upper end is left open, since
    // the record does not know how many battles its node lists.
    return IsEnumerator(RoomType) && IsEnumerator(RoomStatus) && IsEnumerator(MapDataType) &&
           SelectedBossIndex >= MapNode::NO_BOSS;
}

}  // namespace Worldmap
