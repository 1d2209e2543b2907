/*
 * Extends the common room data with a chance, 0.2 by default, and a list of scene objects.
 */
#pragma once

#include "run/data/MapData.h"

/// A room with a chest.
class MapDataTreasure : public MapData {
public:
    static void Describe(Fields<MapDataTreasure>& fields);
    SceneType GetSceneType() const override { return SceneType::TREASURE; }

    float rareChance = 0.2f;
    std::vector<Ref<SceneObject>> scenarioDoodads;
};
