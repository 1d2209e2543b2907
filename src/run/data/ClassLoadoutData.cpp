/*
 * Registers the loadout's fields by name, so that content can fill in a class's starting orbs,
 * starting relics and relic overrides.
 */
#include "run/data/ClassLoadoutData.h"

#include "run/relics/RelicSet.h"

namespace Nubbin::ClassSystem {

void ClassLoadoutData::Describe(Fields<ClassLoadoutData>& fields) {
    // Here Class is the member, which hides the enum of the same name inside this type.
    fields.Add("Class", &ClassLoadoutData::Class)
        .Add("StartingOrbs", &ClassLoadoutData::StartingOrbs)
        .Add("StartingRelics", &ClassLoadoutData::StartingRelics)
        .Add("CommonRelicOverrides", &ClassLoadoutData::CommonRelicOverrides)
        .Add("RareRelicOverrides", &ClassLoadoutData::RareRelicOverrides)
        .Add("BossRelicOverrides", &ClassLoadoutData::BossRelicOverrides)
        .Add("RareScenarioRelicOverrides", &ClassLoadoutData::RareScenarioRelicOverrides)
        .Add("UnavailableRelicOverrides", &ClassLoadoutData::UnavailableRelicOverrides);
}
REGISTER_TYPE(ClassLoadoutData);

}  // namespace Nubbin::ClassSystem
