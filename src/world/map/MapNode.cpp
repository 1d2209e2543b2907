/*
 * Runs a single room of the map: its state, its look, its content and its save record. A state
 * enters through SetActiveState, which can pass it down the trails, and then shows itself in the
 * frame, the lines to the children and the icon. Showing an icon also settles what is still open,
 * such as the room type and the boss, so looks and content are tied together. GenerateMapData
 * fills the room, and ActivateNode hands it to the controller once the hero arrives. The object's
 * name is the key of the save record.
 */
#include "world/map/MapNode.h"

#include "common/ListExtensions.h"
#include "frontend/debug/DebugHideSprite.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "run/data/MapDataBattle.h"
#include "run/data/StaticGameData.h"
#include "world/map/MapController.h"
#include "world/map/MapSaveData.h"

namespace Worldmap {
namespace {

/// The state that a room hands to its children, if any.
std::optional<RoomState> StateBelow(RoomState state) {
    // A room that is NEXT makes its children UPCOMING and all below them FUTURE_CHILDREN. A
    // TRAVERSED room makes its children UNAVAILABLE, and there the spreading stops, as that state
    // hands nothing on.
    switch (state) {
        case RoomState::TRAVERSED: return RoomState::UNAVAILABLE;
        case RoomState::NEXT: return RoomState::UPCOMING;
        case RoomState::UPCOMING:
        case RoomState::FUTURE_CHILDREN: return RoomState::FUTURE_CHILDREN;
        default: return std::nullopt;
    }
}

}  // namespace

void MapNode::Describe(Fields<MapNode>& fields) {
    fields.Add("RoomType", &MapNode::RoomType)
        .Add("_childNodes", &MapNode::_childNodes)
        .Add("_potentialMapData", &MapNode::_potentialMapData)
        .Add("_canBeMiniboss", &MapNode::canBeMiniboss)
        .Add("lineOffset", &MapNode::lineOffset)
        .Add("_stateColours", &MapNode::_stateColours)
        .Add("_icons", &MapNode::_icons)
        .Add("_unavailableColor", &MapNode::_unavailableColor)
        .Add("_endColorAlpha", &MapNode::_endColorAlpha)
        .Add("_leftRenderer", &MapNode::_leftRenderer)
        .Add("_middleRenderer", &MapNode::_middleRenderer)
        .Add("_rightRenderer", &MapNode::_rightRenderer)
        .Add("_displayIconFrame", &MapNode::_displayIconFrame)
        .Add("isFinalNode", &MapNode::isFinalNode)
        .Add("isFixedNode", &MapNode::isFixedNode)
        .Add("secretTunnelConnection", &MapNode::secretTunnelConnection);
}
REGISTER_TYPE(MapNode);

Color MapNode::GetColorForNodeType(Worldmap::RoomType type) {
    switch (type) {
        case RoomType::BATTLE: return {1, 0, 0, 1};
        case RoomType::MINI_BOSS:
        case RoomType::BOSS: return {0.6235294f, 0.1294118f, 0.1215686f, 1};
        case RoomType::TREASURE: return {1, 0.9215686f, 0.0156863f, 1};
        default: return Color::WHITE;
    }
}

bool MapNode::IsMapDataBattleType(Map::MapDataType type) {
    using enum Map::MapDataType;
    return type == EASY_BATTLE || type == RANDOM_BATTLE || type == ELITE_BATTLE;
}

Worldmap::RoomType MapNode::RoomTypeForRoll(float roll, bool canBeMiniboss) {
    if (roll < 0.34f) return RoomType::UNKNOWN;
    if (roll < 0.435f) return RoomType::SCENARIO;
    if (roll < 0.55f && canBeMiniboss) return RoomType::MINI_BOSS;
    if (roll <= 0.895f) return RoomType::BATTLE;
    if (roll <= 0.925f) return RoomType::TREASURE;
    if (roll <= 0.975f && canBeMiniboss) return RoomType::STORE;
    return RoomType::PEG_MINIGAME;
}

void MapNode::OnCreated() {
    _frame = Get<SpriteRenderer>();
    _mapController = GetInParents<Map::MapController>();
    if (const auto marker = Get<DebugHideSprite>(); marker && marker->IsEnabled()) _displayIconFrame = false;
    // Rooms with a list of their own choose from it, and GenerateMapData does not ask the
    // controller for them.
    if (!_potentialMapData.empty()) MapDataType = Map::MapDataType::SPECIFIED;
}

Ref<Sprite> MapNode::activeIcon() const {
    const auto boss = SelectedBoss();
    return boss && boss->mapIconOverride ? boss->mapIconOverride : _activeIcon;
}

// Null unless this is a boss room whose index lies within the list and points to battle data.
// GenerateIcon uses that null as the sign that a boss is still to be picked.
Ref<Data::MapDataBattle> MapNode::SelectedBoss() const {
    const bool isChosen = _selectedBossIndex >= 0 && _selectedBossIndex < std::ssize(_potentialMapData);
    if (RoomType != RoomType::BOSS || !isChosen) return nullptr;
    return _potentialMapData[_selectedBossIndex].As<Data::MapDataBattle>();
}

// LoadNode passes recursive as false because each node restores its own saved state; spreading
// would overwrite the others.
void MapNode::SetActiveState(RoomState state, bool recursive, bool showIcons) {
    if (recursive) {
        NodeList reached;
        SpreadState(state, showIcons, reached);
    } else {
        TakeState(state);
        ShowState(showIcons);
    }
}

void MapNode::SpreadState(RoomState state, bool showIcons, NodeList& reached) {
    // Trails merge, so without this the work would double with every floor.
    const bool isNew = NubbinUtils::ListExtensions::AddIfMissing(reached, this);
    // A room met again with the state it has is skipped, but one met with another state takes it
    // and passes it on. A first visit goes through even when the state is unchanged, so lines and
    // icons are refreshed.
    if (!isNew && state == _roomStatus) return;

    TakeState(state);
    if (const auto below = StateBelow(state)) {
        // The children come before this room's own ShowState: they may roll their room types
        // there, and the lines drawn from here take their colours from those types.
        for (const auto& child : _childNodes) child->SpreadState(*below, showIcons, reached);
    }
    ShowState(showIcons);
}

void MapNode::TakeState(RoomState state) {
    _roomStatus = state;
    if (RoomType != RoomType::BOSS) {
        _frame->SetEnabled(_displayIconFrame);
        // The state's number is the index, so _stateColours needs an entry for each state in use.
        // Boss rooms keep the frame's own colour.
        _frame->color = _stateColours.at(static_cast<std::size_t>(state));
    }
    if (state == RoomState::HIDDEN) _frame->SetEnabled(false);
}

void MapNode::ShowState(bool showIcon) {
    DrawLinesToChildren();
    if (!showIcon || _roomStatus == RoomState::HIDDEN) return;
    // Rolled once: a type that is already set, by the scene or by a save record, is kept.
    if (RoomType == RoomType::NONE) GenerateRoomType();
    GenerateIcon();
}

// One child gets the left line, two get left and right, three get left, middle and right. More
// than three would share the middle one.
Ref<LineRenderer> MapNode::LineTo(int childIndex) const {
    if (childIndex == 0) return _leftRenderer;
    return childIndex + 1 == std::ssize(_childNodes) ? _rightRenderer : _middleRenderer;
}

void MapNode::DrawLinesToChildren() {
    const bool isOnRoute = _roomStatus == RoomState::PREVIOUS || _roomStatus == RoomState::NEXT;
    const Vec2 offset{0, lineOffset};
    for (int index = 0; index < std::ssize(_childNodes); ++index) {
        const MapNode& child = *_childNodes[index];
        LineRenderer& line = *LineTo(index);
        line.SetEnabled(true);
        // The line leaves below this room and ends above the child: with an offset of 0.5, rooms
        // at y 10 and y 6 are joined from 9.5 to 6.5.
        line.points = {Vec2(Object().Position()) - offset, Vec2(child.Object().Position()) + offset};
        if (!isOnRoute) {
            // On the route, a line to a lone child keeps the colours it has.
            line.startColor = line.endColor = _unavailableColor;
        } else if (_childNodes.size() > 1) {
            line.startColor = GetColorForNodeType(RoomType);
            line.endColor = GetColorForNodeType(child.RoomType).WithAlpha(_endColorAlpha);
        }
    }
}

// Brings the far end of the line from its present colour to the full colour of the child's room
// type. The index must be that of an existing child.
void MapNode::AnimateNextLine(int childIndex, float seconds) {
    const auto line = LineTo(childIndex);
    Tweens::Value(
        line, [line] { return line->endColor; }, [line](Color color) { line->endColor = color; },
        GetColorForNodeType(_childNodes.at(childIndex)->RoomType), seconds);
}

void MapNode::HideLines() {
    for (const auto& line : {_leftRenderer, _middleRenderer, _rightRenderer}) line->SetEnabled(false);
}

void MapNode::GenerateRoomType() { RoomType = RoomTypeForRoll(Random::Value(), canBeMiniboss); }

void MapNode::GenerateIcon() {
    Ref<SpriteRenderer> shown;
    for (int index = 0; index < std::ssize(_icons); ++index) {
        // The icons are listed in the order of the room types, starting from value 1: the first
        // icon belongs to type 1. A type without an icon leaves all of them hidden.
        const bool matches = index + 1 == static_cast<int>(RoomType);
        _icons[index]->Object().SetActive(matches);
        if (matches) shown = _icons[index];
    }
    if (!shown) return;
    // Noted before the boss's own icon can replace the sprite below, as activeIcon falls back on
    // it.
    _activeIcon = shown->sprite;
    if (RoomType != RoomType::BOSS) return;

    // A valid index is kept, so a boss restored from a save record is not drawn again.
    if (!SelectedBoss()) _selectedBossIndex = Random::Range(0, static_cast<int>(_potentialMapData.size()));
    shown->sprite = activeIcon();
    if (const auto boss = SelectedBoss()) shown->color = boss->mapIconColor;
}

void MapNode::GenerateMapData() {
    // Content is settled once; later calls change nothing.
    if (MapData) return;
    if (_potentialMapData.empty()) {
        _mapController->GenerateRandomMapData(this);
        return;
    }
    // A boss room takes the entry whose icon is on the map, so GenerateIcon must have picked the
    // index before this.
    MapData = RoomType == RoomType::BOSS ? _potentialMapData.at(_selectedBossIndex) : Random::Pick(_potentialMapData);
    MapDataType = Map::MapDataType::SPECIFIED;
}

void MapNode::ActivateNode() {
    // A boss leads on to the scene after this one in build order, from index 4 to 5 for example;
    // other rooms set -1. This is written before the state is checked.
    StaticGameData::loadNextSceneIndex = RoomType == RoomType::BOSS ? Scenes::Active()->BuildIndex() + 1 : -1;
    if (_roomStatus == RoomState::NEXT) {
        _mapController->ResolveNode(this);
    } else {
        Log::Info("Room Not Available: {}", EnumName(_roomStatus));
    }
}

void MapNode::SaveNode() const {
    MapNodeSaveData record;
    record.NodeName = Object().Name();
    record.RoomType = RoomType;
    record.RoomStatus = _roomStatus;
    // An empty name stands for a room without content yet, and LoadNode then looks nothing up.
    record.MapDataName = MapData ? MapData->Name() : "";
    record.MapDataType = MapDataType;
    record.SelectedBossIndex = _selectedBossIndex;
    record.Save();
}

void MapNode::LoadNode() {
    // A node without a key was never saved and quietly keeps its scene state. A key without a
    // readable record is logged as an error.
    if (!ToolBox::Serialization::DataSerializer::HasKey(Object().Name(), SaveObjectData::SaveType::RUN)) return;
    const auto record = RunSaveData::Find<MapNodeSaveData>(Object().Name());
    if (!record) {
        Log::Error("Null mapdata");
        return;
    }
    RoomType = record->RoomType;
    MapDataType = record->MapDataType;
    _selectedBossIndex = record->SelectedBossIndex;

    // The room's own list is searched by name first. The controller is asked when that list is
    // empty and the record has both a known type and a name.
    for (const auto& fixed : _potentialMapData) {
        if (fixed->Name() == record->MapDataName) MapData = fixed;
    }
    if (_potentialMapData.empty() && MapDataType != Map::MapDataType::UNKNOWN && !record->MapDataName.empty()) {
        MapData = _mapController->GetMapDataByName(record->MapDataName, MapDataType);
    }
    // Comes last because it shows the icon: with the type and boss index restored, neither is
    // rolled anew.
    SetActiveState(record->RoomStatus, false, true);
}

void RenameMapNodes::Describe(Fields<RenameMapNodes>& fields) { fields.Method("RenameNodes", &RenameNodes); }
REGISTER_TYPE(RenameMapNodes);

// Numbers the nodes from 1 in the order they are found, as in Forest-Node_1 for a scene called
// Forest. Save records are found by these names, so renaming cuts a node off from records made
// under its old one.
void RenameMapNodes::RenameNodes() {
    int number = 0;
    for (const auto& node : Scenes::FindAll<MapNode>()) {
        node->Object().SetName(fmt::format("{}-Node_{}", Scenes::Active()->Name(), ++number));
    }
}

}  // namespace Worldmap
