#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "world/map/RoomType.h"

class LineRenderer;
class MapData;
class Sprite;
class SpriteRenderer;
namespace Data {
class MapDataBattle;
}
namespace Map {
class MapController;
}

namespace Worldmap {

/// One room on an act's map, with the trails to the rooms below it. Its object's name is its key in the saved run.
class MapNode : public Component {
public:
    using NodeList = std::vector<Ref<MapNode>>;

    static void Describe(Fields<MapNode>& fields);

    /// The colour of a kind of room on the map's trails and over the slots that lead to it.
    static Color GetColorForNodeType(Worldmap::RoomType type);
    static bool IsMapDataBattleType(Map::MapDataType type);
    /// The kind of room that a roll from 0 to 1 gives.
    static Worldmap::RoomType RoomTypeForRoll(float roll, bool canBeMiniboss);

    /// From left to right: none for the act's last room, otherwise one to three.
    const NodeList& ChildNodes() const { return _childNodes; }
    Ref<MapNode> RightChild() const { return _childNodes.empty() ? nullptr : _childNodes.back(); }
    const std::vector<Ref<::MapData>>& potentialMapData() const { return _potentialMapData; }
    RoomState RoomStatus() const { return _roomStatus; }
    Ref<Sprite> activeIcon() const;

    /// `recursive` hands states on to the rooms below; `showIcons` rolls the kind of each room that has none yet.
    void SetActiveState(RoomState state, bool recursive, bool showIcons);
    void DrawLinesToChildren();
    /// Lights up the trail to one child.
    void AnimateNextLine(int childIndex, float seconds);
    void HideLines();

    void GenerateRoomType();
    void GenerateIcon();
    /// Chooses the room's contents, unless it has some.
    void GenerateMapData();
    /// The player's walk has reached the room.
    void ActivateNode();

    void SaveNode() const;
    void LoadNode();

    Worldmap::RoomType RoomType = Worldmap::RoomType::NONE;
    /// Whether the room may turn out an elite battle or a shop.
    bool canBeMiniboss = true;
    /// The last room of the whole run: its battle ends without rewards.
    bool isFinalNode = false;
    /// Keeps its kind when the map is topped up with elites, treasures and shops.
    bool isFixedNode = false;
    Ref<MapNode> secretTunnelConnection;
    /// How far from a room its trails start and end.
    float lineOffset = 0.9f;

    Ref<::MapData> MapData;
    Map::MapDataType MapDataType = Map::MapDataType::UNKNOWN;

    /// The boss index of a room that has chosen none.
    static constexpr int NO_BOSS = -1;

private:
    void OnCreated() override;

    void SpreadState(RoomState state, bool showIcons, NodeList& reached);
    void TakeState(RoomState state);
    void ShowState(bool showIcon);
    Ref<LineRenderer> LineTo(int childIndex) const;
    Ref<Data::MapDataBattle> SelectedBoss() const;

    NodeList _childNodes;
    /// Fixed contents, of which one is drawn. A boss's room lists its possible battles.
    std::vector<Ref<::MapData>> _potentialMapData;
    /// By `RoomState`.
    std::array<Color, 7> _stateColours;
    /// By `RoomType`, from `BATTLE` on.
    std::vector<Ref<SpriteRenderer>> _icons;
    Color _unavailableColor{0.5f, 0.5f, 0.5f, 1};
    float _endColorAlpha = 1;
    Ref<LineRenderer> _leftRenderer, _middleRenderer, _rightRenderer;
    bool _displayIconFrame = true;

    Ref<Map::MapController> _mapController;
    Ref<SpriteRenderer> _frame;
    RoomState _roomStatus = RoomState::UPCOMING;
    Ref<Sprite> _activeIcon;
    int _selectedBossIndex = NO_BOSS;
};

/// For authors: gives the nodes of a map the unique names that saving needs.
class RenameMapNodes : public Component {
public:
    static void Describe(Fields<RenameMapNodes>& fields);

    static void RenameNodes();
};

}  // namespace Worldmap
