/*
 * Draws a minigame room's prizes afresh on each call, wrapping orbs or relics together with the
 * manager they came from.
 */
#include "world/minigame/MinigameRooms.h"

#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "world/minigame/Reward.h"

namespace Nubbin::PegMinigame {

void MapDataPegMinigameOrbs::Describe(Fields<MapDataPegMinigameOrbs>& fields) {
    fields.Base<MapDataPegMinigame>()
        .Add("deckManager", &MapDataPegMinigameOrbs::deckManager)
        .Add("numberOfRewards", &MapDataPegMinigameOrbs::numberOfRewards);
}
REGISTER_TYPE(MapDataPegMinigameOrbs);

void MapDataPegMinigameOrbs::PopulateRewards() {
    Rewards.clear();
    std::set<int> usedIndices;
    for (int i = 0; i < numberOfRewards; ++i) {
        const auto& pool = deckManager->GetRandomOrbPool();
        const int poolSize = static_cast<int>(pool.size());
        // A repeated index is drawn again only while the pool is larger than the number of prizes:
        // 3 prizes from 4 orbs take different places in the pool, but from 3 orbs they may repeat.
        // Without that limit, 3 prizes from 2 orbs would loop forever.
        int index = Random::Range(0, poolSize);
        while (usedIndices.contains(index) && numberOfRewards < poolSize) index = Random::Range(0, poolSize);
        usedIndices.insert(index);
        Rewards.push_back(std::make_shared<OrbReward>(pool.at(index), deckManager));
    }
}

void MapDataPegMinigameRelics::Describe(Fields<MapDataPegMinigameRelics>& fields) {
    fields.Base<MapDataPegMinigame>()
        .Add("relicManager", &MapDataPegMinigameRelics::relicManager)
        .Add("rarity", &MapDataPegMinigameRelics::rarity)
        .Add("numberOfRewards", &MapDataPegMinigameRelics::numberOfRewards);
}
REGISTER_TYPE(MapDataPegMinigameRelics);

void MapDataPegMinigameRelics::PopulateRewards() {
    Rewards.clear();
    // The list that comes back sets the number of prizes, so a shorter one gives fewer.
    for (const auto& relic : relicManager->GetMultipleRelicsOfRarity(numberOfRewards, rarity)) {
        Rewards.push_back(std::make_shared<RelicReward>(relic, relicManager));
    }
}

}  // namespace Nubbin::PegMinigame
