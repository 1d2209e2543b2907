#include "run/saving/PersistentSaveData.h"

#include "common/ListExtensions.h"
#include "run/saving/PersistentPlayerData.h"

namespace Saving {

using NubbinUtils::ListExtensions::AddIfMissing;
using NubbinUtils::ListExtensions::Contains;

namespace {

/// Whether the player has seen the unlock: only the end-of-run summary empties the queue, and what it showed stays
/// unlocked.
template <class T>
bool IsShown(const T& unlock, const std::vector<T>& unlocked, const std::vector<T>& queued) {
    return Contains(unlocked, unlock) && !Contains(queued, unlock);
}

/// Both sides' unlocks; an unlock still to show on either side is shown once, unless either side has shown it already.
/// Which side was saved last does not matter: unlocks only grow, and a queue only empties by showing.
template <class T>
void TakeUnlocks(std::vector<T>& unlocked, std::vector<T>& queued, const std::vector<T>& otherUnlocked,
                 const std::vector<T>& otherQueued) {
    std::vector<T> toShow;
    const auto showOnce = [&](const std::vector<T>& queue) {
        for (const T& unlock : queue) {
            if (!IsShown(unlock, unlocked, queued) && !IsShown(unlock, otherUnlocked, otherQueued)) {
                AddIfMissing(toShow, unlock);
            }
        }
    };
    showOnce(queued);
    showOnce(otherQueued);
    for (const T& unlock : otherUnlocked) AddIfMissing(unlocked, unlock);
    queued = std::move(toShow);
}

}  // namespace

void PersistentSaveData::Describe(Fields<PersistentSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_dedoruzurLevels", &PersistentSaveData::DedoruzurLevels)
        .Add("_unlockedOrbs", &PersistentSaveData::UnlockedOrbs)
        .Add("_unlockedRelics", &PersistentSaveData::UnlockedRelics)
        .Add("_queuedOrbUnlocks", &PersistentSaveData::QueuedOrbUnlocks)
        .Add("_queuedRelicUnlocks", &PersistentSaveData::QueuedRelicUnlocks)
        .Add("_achievementData", &PersistentSaveData::AchievementData);
}
REGISTER_TYPE(PersistentSaveData);

std::string PersistentSaveData::Name() const { return PersistentPlayerData::SAVE_KEY; }

void PersistentSaveData::TakeGainsOf(const SaveObjectData& other) {
    const auto* gained = dynamic_cast<const PersistentSaveData*>(&other);
    if (!gained) return;
    if (gained->DedoruzurLevels) {
        auto& levels = DedoruzurLevels ? *DedoruzurLevels : DedoruzurLevels.emplace();
        if (levels.size() < gained->DedoruzurLevels->size()) {
            levels.resize(gained->DedoruzurLevels->size(), PersistentPlayerData::NEVER_WON);
        }
        for (std::size_t index = 0; index < gained->DedoruzurLevels->size(); ++index) {
            levels[index] = std::max(levels[index], (*gained->DedoruzurLevels)[index]);
        }
    }
    TakeUnlocks(UnlockedOrbs, QueuedOrbUnlocks, gained->UnlockedOrbs, gained->QueuedOrbUnlocks);
    TakeUnlocks(UnlockedRelics, QueuedRelicUnlocks, gained->UnlockedRelics, gained->QueuedRelicUnlocks);
    if (AchievementData.size() < gained->AchievementData.size()) AchievementData.resize(gained->AchievementData.size());
    for (std::size_t index = 0; index < gained->AchievementData.size(); ++index) {
        if (gained->AchievementData[index]) AchievementData[index] = true;
    }
}

}  // namespace Saving
