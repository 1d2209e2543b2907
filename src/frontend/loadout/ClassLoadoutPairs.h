#pragma once

#include "platform/content/Asset.h"
#include "run/data/Class.h"

namespace Nubbin::ClassSystem {
class ClassLoadoutData;
}

namespace NubbinUI::LoadoutManager {

/// A playable class with its loadout.
struct ClassLoadoutPairs {
    static void Describe(Fields<ClassLoadoutPairs>& fields);

    Nubbin::ClassSystem::Class Class{};
    Ref<Nubbin::ClassSystem::ClassLoadoutData> Loadout;
};

}  // namespace NubbinUI::LoadoutManager
