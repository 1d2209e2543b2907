/*
 * Decides whether a scenario may be offered in the present state of the run. ValidatePreReqs packs
 * the managers, the node and the lost health into a short-lived view and asks it about each
 * prerequisite in turn. The view changes nothing in the run, and a missing manager or node makes
 * the questions that depend on it fail.
 */
#include "world/map/MapDataScenario.h"

#include "battle/attacks/Attack.h"
#include "run/data/MapDataBattle.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "world/map/MapController.h"
#include "world/map/MapNode.h"

namespace Data::Scenarios {
namespace {

using Relics::RelicEffect;

/// The run as a scenario's prerequisites see it.
struct RunView {
    bool Meets(ScenarioPreReq preReq) const {
        switch (preReq) {
            using enum ScenarioPreReq;
            case OneUpgradableOrb: return HasUpgradableOrbs(1);
            case TwoUpgradableOrbs: return HasUpgradableOrbs(2);
            // The size checks ask the static deck, so they work without a deck manager, unlike
            // those that go through the deck member.
            case OneOrMoreOrbs: return DeckManager::DeckSize() >= 1;
            case TwoOrMoreOrbs: return DeckManager::DeckSize() >= 2;
            case ThreeOrMoreOrbs: return DeckManager::DeckSize() >= 3;
            case FiveOrMoreOrbs: return DeckManager::DeckSize() >= 5;
            case TwoOrMoreStones: return deck && deck->GetNumberOfStonesInDeck() >= 2;
            case OneOrMoreObelisk: return std::ranges::any_of(DeckManager::completeDeck, IsObelisk);
            // Health lost, not health left: 88 of 100 leaves 12 missing and passes, 92 of 100
            // leaves 8 and does not.
            case TenPlusDamage: return missingHealth >= 10;
            case PreviousBossFightsAvailable: return HasEarlierBosses();
            case SecretTunnelAvailable: return node && node->secretTunnelConnection;
            case OneOrMoreLevelOneOrbs: return HasOrbOfLevel(1);
            case OneOrMoreLevelTwoOrbs: return HasOrbOfLevel(2);
            case OneOrMoreLevelThreeOrbs: return HasOrbOfLevel(3);
            case NoRelicPokerChip: return Lacks(RelicEffect::SLOT_MULTIPLIERS);
            case NoRelicInfernalIngot: return Lacks(RelicEffect::LIFESTEAL_PEG_HITS);
            case NoRelicCake: return Lacks(RelicEffect::MAX_HEALTH_LARGE);
            case NoRelicSmelter: return Lacks(RelicEffect::UPGRADE_ADDED_ORBS);
            // None, and values without a case of their own, never hold a scenario back.
            default: return true;
        }
    }

    static bool IsObelisk(Ref<SceneObject> orb) {
        const auto attack = orb->Get<Battle::Attacks::Attack>();
        // An orb without an Attack counts as no obelisk.
        return attack && attack->IsObelisk();
    }
    bool HasUpgradableOrbs(int count) const { return deck && std::ssize(deck->GetUpgradeableOrbs()) >= count; }
    bool HasOrbOfLevel(int level) const { return deck && !deck->GetOrbsForParticularLevel(level).empty(); }
    // Without a relic manager the answer is false, so the scenario is held back instead of being
    // offered on a guess.
    bool Lacks(RelicEffect effect) const { return relics && !relics->RelicEffectActive(effect); }
    bool HasEarlierBosses() const {
        const auto bosses = map ? map->Get<Worldmap::ScenarioBossFightData>() : nullptr;
        return bosses && !bosses->availableBossFights.empty();
    }

    // ValidatePreReqs fills these by position, so their order must match its initializer.
    Ref<Map::MapController> map;
    Ref<DeckManager> deck;
    Ref<Relics::RelicManager> relics;
    Ref<Worldmap::MapNode> node;
    float missingHealth;
};

}  // namespace

void MapDataScenario::Describe(Fields<MapDataScenario>& fields) {
    fields.Base<MapData>()
        .Add("scenarioPreReqs", &MapDataScenario::scenarioPreReqs)
        .Add("scenarioName", &MapDataScenario::scenarioName)
        .Add("scenarioDoodads", &MapDataScenario::scenarioDoodads)
        .Add("navigationPegLayout", &MapDataScenario::navigationPegLayout);
}
REGISTER_TYPE(MapDataScenario);

bool MapDataScenario::ValidatePreReqs(Ref<Map::MapController> mapController, Ref<DeckManager> deckManager,
                                      Ref<Relics::RelicManager> relicManager, Ref<Worldmap::MapNode> node, float health,
                                      float maxHealth) const {
    const RunView run{mapController, deckManager, relicManager, node, maxHealth - health};
    // All prerequisites must hold, and the first that fails ends the check. A scenario with an
    // empty list is valid.
    return std::ranges::all_of(scenarioPreReqs, [&run](ScenarioPreReq preReq) { return run.Meets(preReq); });
}

}  // namespace Data::Scenarios
