#pragma once

#include "run/relics/RelicManager.h"
#include "run/saving/SaveObjectData.h"

namespace Relics {

/// An owned relic in a save.
struct RelicManager::RelicSaveObject {
    static void Describe(Fields<RelicSaveObject>& fields);

    Relics::RelicEffect RelicEffect{};
    int OrderOfAcquisition = 0;
};

/// What is left of a relic's countdown, or of its uses in this run.
struct RelicManager::RelicCountdownStatus {
    static void Describe(Fields<RelicCountdownStatus>& fields);

    Relics::RelicEffect RelicEffect{};
    int RelicCountdown = 0;
};

/// The relics of one rarity that can still be offered.
struct RelicManager::RelicPoolSaveObject {
    static void Describe(Fields<RelicPoolSaveObject>& fields);

    std::vector<RelicEffect> RelicEffects;
};

/// The run's relics as they are saved.
class RelicManager::RelicManagerSaveData : public RunSaveData {
public:
    static constexpr const char* KEY = "RelicManager";

    static void Describe(Fields<RelicManagerSaveData>& fields);
    std::string Name() const override { return KEY; }

    std::vector<RelicSaveObject> Relics;
    std::vector<RelicEffect> StartingRelics;
    std::vector<RelicCountdownStatus> RelicCountdowns;
    RelicPoolSaveObject CommonRelicPool;
    RelicPoolSaveObject RareRelicPool;
    RelicPoolSaveObject BossRelicPool;
    Nubbin::ClassSystem::Class SelectedClass{};
};

}  // namespace Relics
