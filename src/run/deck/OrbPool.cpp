/*
 * Hands out random orbs from a list set up as content, which it warns about on loading if an orb
 * appears twice.
 */
#include "run/deck/OrbPool.h"

#include "common/ListExtensions.h"

void OrbPool::Describe(Fields<OrbPool>& fields) { fields.Add("AvailableOrbs", &OrbPool::AvailableOrbs); }
REGISTER_TYPE(OrbPool);

void OrbPool::OnLoaded() {
    if (NubbinUtils::ListExtensions::HasDuplicates(AvailableOrbs))
        Log::Warning("Orb Pool {} contains duplicate items.", Name());
}

std::vector<Ref<SceneObject>> OrbPool::GetRandomOrbs(int numberOfOrbs) {
    if (_availableOrbs.empty()) _availableOrbs = AvailableOrbs;
    // Shuffles a private copy, so AvailableOrbs keeps its order. Asking 5 of a pool of 3 gives 3.
    NubbinUtils::ListExtensions::Shuffle(_availableOrbs);
    const int count = Math::Clamp(numberOfOrbs, 0, static_cast<int>(_availableOrbs.size()));
    return {_availableOrbs.begin(), _availableOrbs.begin() + count};
}
