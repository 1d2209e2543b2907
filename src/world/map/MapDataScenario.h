#pragma once

#include <vector>

#include "run/data/MapData.h"

class DeckManager;
class PegLayout;
namespace Map {
class MapController;
}
namespace Relics {
class RelicManager;
}
namespace Worldmap {
class MapNode;
}

namespace Data::Scenarios {

/// Something that must be true of the run before a scenario is offered.
enum class ScenarioPreReq {
    None = 0,
    OneUpgradableOrb = 10,
    TwoUpgradableOrbs = 11,
    OneOrMoreOrbs = 19,
    TwoOrMoreOrbs = 20,
    ThreeOrMoreOrbs = 21,
    FiveOrMoreOrbs = 23,
    TwoOrMoreStones = 30,
    OneOrMoreObelisk = 35,
    TenPlusDamage = 40,
    PreviousBossFightsAvailable = 50,
    SecretTunnelAvailable = 60,
    OneOrMoreLevelOneOrbs = 70,
    OneOrMoreLevelTwoOrbs = 80,
    OneOrMoreLevelThreeOrbs = 90,
    NoRelicPokerChip = 100,
    NoRelicInfernalIngot = 101,
    NoRelicCake = 102,
    NoRelicSmelter = 103,
};

/// A room that tells a short story and offers a choice.
class MapDataScenario : public MapData {
public:
    static void Describe(Fields<MapDataScenario>& fields);
    SceneType GetSceneType() const override { return SceneType::SCENARIO; }

    /// Called when the scenario is chosen for a room, and again when the room is entered.
    virtual void Init(Ref<DeckManager> /*deckManager*/) {}
    bool ValidatePreReqs(Ref<Map::MapController> mapController, Ref<DeckManager> deckManager,
                         Ref<Relics::RelicManager> relicManager, Ref<Worldmap::MapNode> node, float health,
                         float maxHealth) const;

    std::vector<ScenarioPreReq> scenarioPreReqs;
    /// The conversation is "Scenario/" and this.
    std::string scenarioName;
    std::vector<Ref<SceneObject>> scenarioDoodads;
    Ref<PegLayout> navigationPegLayout;
};

}  // namespace Data::Scenarios
