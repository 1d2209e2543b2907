/*
 * Pairs an enemy prefab with its slot and two animation trigger names. Waves and starter spawns
 * point to it by Ref, so several can share one.
 */
#pragma once

#include "platform/content/Asset.h"

class SceneObject;

/// One enemy's entrance.
class SpawnData : public Asset {
public:
    static void Describe(Fields<SpawnData>& fields);

    Ref<SceneObject> enemyPrefab;
    /// -1 for no fixed slot.
    int spawnSlot = -1;
    std::string SpawnPointInitialAnimationTrigger = "spawn";
    std::string SpawnPointFinalAnimationTrigger = "endSpawn";
};
