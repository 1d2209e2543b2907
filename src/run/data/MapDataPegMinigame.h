#pragma once

#include <memory>

#include "run/data/MapData.h"

namespace Nubbin::PegMinigame {
class Reward;
}

/// A room where one shot picks a prize.
class MapDataPegMinigame : public MapData {
public:
    static void Describe(Fields<MapDataPegMinigame>& fields);
    SceneType GetSceneType() const override { return SceneType::PEG_MINIGAME; }

    /// Draws a fresh list of `Rewards`.
    virtual void PopulateRewards() = 0;

    Ref<SceneObject> bouncerPrefab;
    Ref<SceneObject> pegLayout;
    std::vector<std::shared_ptr<Nubbin::PegMinigame::Reward>> Rewards;
};
