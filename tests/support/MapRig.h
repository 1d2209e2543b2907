#pragma once

#include <span>

#include "support/Harness.h"
#include "world/map/MapController.h"
#include "world/map/MapNode.h"

class DeckManager;

/// Travels the real maps without playing their rooms: each room is a bare scene, and is left by decree.
class MapRig {
public:
    static constexpr const char* ROOM_SCENE = "BareRoom";

    explicit MapRig(Harness& game) : _game(game) {}

    /// Both prepare the run as the menu would, load the map, and let it start.
    void StartRun(const std::string& scene = "ForestMap");
    void ContinueRun(const std::string& scene = "ForestMap");

    /// Steps until the hero has walked into the next room, and gives its node; none when it never arrives.
    Ref<Worldmap::MapNode> EnterRoom();
    /// Returns to the map, or goes on from a boss, as the room would.
    void LeaveRoom(int branch = 0);

    static Ref<Map::MapController> Controller() { return Map::MapController::instance; }
    static Ref<Worldmap::MapNode> NodeNamed(std::string_view name);
    /// The node's kind, state and contents, for every node of the map.
    static std::vector<std::string> Survey();
    /// A stand-alone node above the stage that leads on to rooms of those kinds, made the run's current node.
    static Ref<SceneObject> PlaceFork(Harness& game, std::span<const char* const> roomTypes);
    /// Gives the run a deck of those templates, for the class that it has.
    static Ref<DeckManager> DealDeck(const std::vector<std::string>& orbs);

private:
    void SetUpClass();

    Harness& _game;
};
