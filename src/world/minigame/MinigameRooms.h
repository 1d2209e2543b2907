/*
 * Two minigame rooms that differ in the source of their prizes; PopulateRewards replaces the
 * inherited list with wrapped orbs or relics.
 */
#pragma once

#include "run/data/MapDataPegMinigame.h"
#include "run/relics/RelicRarity.h"

class DeckManager;
namespace Relics {
class RelicManager;
}

namespace Nubbin::PegMinigame {

/// A minigame whose prizes are orbs.
class MapDataPegMinigameOrbs : public MapDataPegMinigame {
public:
    static void Describe(Fields<MapDataPegMinigameOrbs>& fields);

    void PopulateRewards() override;

    Ref<DeckManager> deckManager;
    // A pool with no more orbs than this may give the same one twice.
    int numberOfRewards = 3;
};

/// A minigame whose prizes are relics.
class MapDataPegMinigameRelics : public MapDataPegMinigame {
public:
    static void Describe(Fields<MapDataPegMinigameRelics>& fields);

    void PopulateRewards() override;

    Ref<Relics::RelicManager> relicManager;
    Relics::RelicRarity rarity = Relics::RelicRarity::COMMON;
    int numberOfRewards = 3;
};

}  // namespace Nubbin::PegMinigame
