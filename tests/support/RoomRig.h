#pragma once

#include "playtest/players/Hands.h"
#include "run/relics/RelicEffect.h"
#include "support/Harness.h"

/// The run that walks into a room without a battle.
struct RoomSetup {
    /// Template names.
    std::vector<std::string> orbs{"Stone1", "Stone1", "Stone1", "Dagger1"};
    std::vector<Relics::RelicEffect> relics;
    int gold = 0;
    float health = 100;
    /// How many ways lead on.
    int branches = 2;
    /// "Forest", "Castle" or "Mine": whose scenery and frames to use.
    std::string act = "Forest";
};

/// Enters the real scenes of the rooms without a battle, from a stand-alone node. They return to `MAP_SCENE`.
class RoomRig {
public:
    static constexpr const char* MAP_SCENE = "RiggedMap";

    explicit RoomRig(Harness& game) : _game(game) {}

    /// Loads the scene of that room asset as the map would, and steps until the room is ready for the player.
    void Enter(std::string_view room, const RoomSetup& setup = {});

    /// The orb that the player can aim now, if any.
    static Ref<PachinkoBall> AimingOrb();
    /// Steps until an orb can be aimed; none when none comes.
    Ref<PachinkoBall> AwaitOrb();
    /// Shoots the waiting orb, and lets it fall from just above the slots at that x.
    void DropOrbAt(Hands& hands, float x);
    bool AwaitMap(float seconds = 5);

    /// The button of a conversation's answer.
    static Ref<SceneObject> Answer(int index);

private:
    void SetUpRun(const RoomSetup& setup);
    void PlaceNode(int branches);

    Harness& _game;
};
