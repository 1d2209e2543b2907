#pragma once

namespace Worldmap {

/// The kind of room that a node of the map is.
enum class RoomType {
    /// Not yet rolled.
    NONE = 0,
    BATTLE = 1,
    MINI_BOSS = 2,
    TREASURE = 3,
    STORE = 4,
    SCENARIO = 5,
    /// Decided only when it becomes the next room.
    UNKNOWN = 6,
    BOSS = 7,
    PEG_MINIGAME = 8,
};

/// Where a room lies as seen from the player.
enum class RoomState {
    HIDDEN = 0,
    TRAVERSED = 1,
    /// The player stands on it.
    PREVIOUS = 2,
    /// The only state in which a room can be entered.
    NEXT = 3,
    /// A child of the next room.
    UPCOMING = 4,
    FUTURE_CHILDREN = 5,
    /// A branch not taken.
    UNAVAILABLE = 6,
};

}  // namespace Worldmap

namespace Map {

/// Where a room's contents came from, and so where a saved run finds them again.
enum class MapDataType {
    UNKNOWN = 0,
    EASY_BATTLE = 1,
    RANDOM_BATTLE = 2,
    ELITE_BATTLE = 3,
    BOSS = 4,
    RANDOM_SCENARIO = 5,
    TREASURE = 6,
    PEG_MINIGAME = 7,
    STORE = 8,
    /// From the node's own list.
    SPECIFIED = 9,
};

}  // namespace Map
