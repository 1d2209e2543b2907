#pragma once

#include <optional>

#include "run/relics/RelicEffect.h"
#include "run/saving/SaveObjectData.h"

namespace Saving {

/// The profile as it is saved.
class PersistentSaveData : public SaveObjectData {
public:
    PersistentSaveData() : SaveObjectData(false, SaveType::BASE) {}

    static void Describe(Fields<PersistentSaveData>& fields);
    std::string Name() const override;

    /// By class number.
    std::optional<std::vector<int>> DedoruzurLevels;
    std::vector<std::string> UnlockedOrbs;
    std::vector<Relics::RelicEffect> UnlockedRelics;
    std::vector<std::string> QueuedOrbUnlocks;
    std::vector<Relics::RelicEffect> QueuedRelicUnlocks;
    /// By achievement id.
    std::vector<bool> AchievementData;
};

}  // namespace Saving
