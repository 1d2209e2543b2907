#pragma once

#include "platform/core/Math.h"
#include "run/data/MapData.h"
#include "run/data/PegLayout.h"
#include "run/data/WaveGroup.h"
#include "run/relics/RelicRarity.h"

class Sprite;

namespace Data {

/// A battle: its board, its enemies and its reward.
class MapDataBattle : public MapData {
public:
    static void Describe(Fields<MapDataBattle>& fields);
    SceneType GetSceneType() const override { return SceneType::BATTLE; }

    /// Also decides how much gold lies on the board.
    Relics::RelicRarity grantedRelicRarity = Relics::RelicRarity::NONE;
    int availableGoldModifier = 0;
    Ref<Sprite> mapIconOverride;
    Color mapIconColor;
    Ref<PegLayout> pegLayout;
    std::vector<WaveGroup> waveGroups;
    std::vector<StarterSpawn> starterSpawns;
    std::vector<Ref<SceneObject>> battleDoodads;
    int NumberOfSlots = 7;
};

}  // namespace Data
