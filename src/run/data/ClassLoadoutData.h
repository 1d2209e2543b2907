#pragma once

#include "platform/content/Asset.h"
#include "run/data/Class.h"

class SceneObject;
namespace Relics {
class Relic;
class RelicSet;
}  // namespace Relics

namespace Nubbin::ClassSystem {

/// What a playable class starts with, and which relics it finds at another rarity than the others do.
class ClassLoadoutData : public Asset {
public:
    static void Describe(Fields<ClassLoadoutData>& fields);

    ClassSystem::Class Class{};
    std::vector<Ref<SceneObject>> StartingOrbs;
    std::vector<Ref<Relics::Relic>> StartingRelics;
    Ref<Relics::RelicSet> CommonRelicOverrides;
    Ref<Relics::RelicSet> RareRelicOverrides;
    Ref<Relics::RelicSet> BossRelicOverrides;
    Ref<Relics::RelicSet> RareScenarioRelicOverrides;
    Ref<Relics::RelicSet> UnavailableRelicOverrides;
};

}  // namespace Nubbin::ClassSystem
