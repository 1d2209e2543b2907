#include "run/saving/PersistentSaveData.h"

#include "common/ListExtensions.h"
#include "run/saving/PersistentPlayerData.h"

namespace Saving {

using NubbinUtils::ListExtensions::AddIfMissing;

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

void PersistentSaveData::TakeGainsOf(const SaveObjectData& later) {
    const auto* gained = dynamic_cast<const PersistentSaveData*>(&later);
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
    const auto addMissing = [](auto& into, const auto& from) {
        for (const auto& item : from) AddIfMissing(into, item);
    };
    addMissing(UnlockedOrbs, gained->UnlockedOrbs);
    addMissing(UnlockedRelics, gained->UnlockedRelics);
    addMissing(QueuedOrbUnlocks, gained->QueuedOrbUnlocks);
    addMissing(QueuedRelicUnlocks, gained->QueuedRelicUnlocks);
    if (AchievementData.size() < gained->AchievementData.size()) AchievementData.resize(gained->AchievementData.size());
    for (std::size_t index = 0; index < gained->AchievementData.size(); ++index) {
        if (gained->AchievementData[index]) AchievementData[index] = true;
    }
}

}  // namespace Saving
