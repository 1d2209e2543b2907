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
    /// Levels won, unlocks and achievements only ever grow: the higher level, both sides' unlocks and achievements are
    /// kept, and what either side has shown of the unlocks is not shown again.
    void TakeGainsOf(const SaveObjectData& other) override;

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
