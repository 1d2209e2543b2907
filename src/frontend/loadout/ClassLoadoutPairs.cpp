/*
 * Describes a class and its loadout under the names Class and Loadout.
 */
#include "frontend/loadout/ClassLoadoutPairs.h"

#include "run/data/ClassLoadoutData.h"

namespace NubbinUI::LoadoutManager {

void ClassLoadoutPairs::Describe(Fields<ClassLoadoutPairs>& fields) {
    fields.Add("Class", &ClassLoadoutPairs::Class).Add("Loadout", &ClassLoadoutPairs::Loadout);
}

}  // namespace NubbinUI::LoadoutManager
