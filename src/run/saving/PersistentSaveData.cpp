#include "run/saving/PersistentSaveData.h"

#include "run/saving/PersistentPlayerData.h"

namespace Saving {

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

}  // namespace Saving
