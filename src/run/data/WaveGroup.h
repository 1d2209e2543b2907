#pragma once

#include "run/data/SpawnData.h"

namespace Data {

/// An enemy that is due on a turn.
struct WaveData {
    static void Describe(Fields<WaveData>& fields);

    int turnNumber = 0;
    Ref<SpawnData> spawnData;
};

/// The enemies that arrive in one row of slots during a battle.
struct WaveGroup {
    enum class WaveType { GROUND = 0, STATIONARY = 1, FLYING = 2 };

    static void Describe(Fields<WaveGroup>& fields);

    WaveType waveType = WaveType::GROUND;
    std::vector<WaveData> waveData;
    Ref<SceneObject> spawnPoint;
};

/// An enemy that is there when the battle starts.
struct StarterSpawn {
    static void Describe(Fields<StarterSpawn>& fields);

    WaveGroup::WaveType spawnerType = WaveGroup::WaveType::GROUND;
    Ref<SpawnData> spawnData;
    int slot = 0;
};

}  // namespace Data
