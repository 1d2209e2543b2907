/*
 * Holds the profile's live values and moves them to and from one record in the BASE store. The
 * first call of Instance loads them: a usable record is restored, and otherwise a new record is
 * made from the starting values. SavePersistentData copies the live values into the cached record,
 * while UpdateAchievements refreshes its achievement flags alone; both paths then store the record
 * and ask SaveManager to save. Unlocks change only memory until SavePersistentData runs.
 */
#include "run/saving/PersistentPlayerData.h"

#include "common/ListExtensions.h"
#include "run/achievements/AchievementManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/saving/SaveManager.h"

namespace Saving {
namespace {

using Nubbin::Achievements::AchievementData;
using Nubbin::ClassSystem::Class;
using Nubbin::ClassSystem::CLASS_COUNT;
using NubbinUtils::ListExtensions::AddIfMissing;
using ToolBox::Serialization::DataSerializer;

/// Empty for a record that a profile can be restored from.
std::string_view FaultOf(const PersistentSaveData* record) {
    if (!record) return "The record is not a profile";
    if (!record->DedoruzurLevels) return "The ladder levels are missing";
    // A later version may know more achievements than this one, which then keeps to those it knows.
    const bool isLater = DataSerializer::IsFromLaterVersion(DataSerializer::SaveType::BASE);
    // Fewer flags than achievements are accepted: with 10 known, 9 flags pass and 11 are a fault.
    if (!isLater && record->AchievementData.size() > AchievementData::Achievements.size()) {
        return "There are unknown achievements";
    }
    return {};
}

}  // namespace

Ref<PersistentPlayerData> PersistentPlayerData::Instance() {
    PersistentPlayerData& profile = Service<PersistentPlayerData>();
    // The flag is set before Load runs, so a call of Instance from within Load gets this object
    // instead of loading again.
    if (!std::exchange(profile._isLoaded, true)) profile.Load();
    return profile;
}

void PersistentPlayerData::Load() {
    // Restore visits only the classes already in the map, so each needs its entry first; one that
    // the record does not reach stays NEVER_WON.
    for (int number = 0; number < CLASS_COUNT; ++number) DedoruzurLevels[static_cast<Class>(number)] = NEVER_WON;

    const auto record = DataSerializer::Load<PersistentSaveData>(SAVE_KEY, DataSerializer::SaveType::BASE);
    if (const std::string_view fault = FaultOf(record.get()); fault.empty()) {
        Restore(*record);
    } else {
        // No key means a new profile, which is no fault and needs no copy. A key that holds
        // another kind of record also loads as null, but is reported here.
        if (DataSerializer::HasKey(SAVE_KEY, DataSerializer::SaveType::BASE)) {
            Log::Error("Error loading save data! {}, backing up save file...", fault);
            // The copy is of the file as it was read, and the menu tells where it is; without one, nothing writes
            // over the file.
            DataSerializer::BackupBaseFile();
        }
        SavePersistentData();
    }
    AchievementsLoaded = true;
    OnAchievementsLoaded();
}

void PersistentPlayerData::Restore(const PersistentSaveData& record) {
    for (auto& [playedClass, level] : DedoruzurLevels) {
        const auto index = static_cast<std::size_t>(playedClass);
        // A record with fewer levels than there are classes is fine: with 3 levels, classes 0 to 2
        // are read and the rest keep their default.
        if (index >= record.DedoruzurLevels->size()) continue;
        level = Math::Clamp((*record.DedoruzurLevels)[index], NEVER_WON,
                            Dedoruzur::DedoruzurManager::AVAILABLE_DEDORUZUR_LEVELS);
    }
    UnlockedOrbs = record.UnlockedOrbs;
    UnlockedRelics = record.UnlockedRelics;
    QueuedOrbUnlocks = record.QueuedOrbUnlocks;
    QueuedRelicUnlocks = record.QueuedRelicUnlocks;
    // These four are granted whatever the record holds, and are not queued as new unlocks.
    AddIfMissing(UnlockedOrbs, STONE_NAME);
    AddIfMissing(UnlockedOrbs, DAGGER_NAME);
    AddIfMissing(UnlockedRelics, Relics::RelicEffect::ADDITIONAL_NUBBIN_CHOICES);
    AddIfMissing(UnlockedRelics, Relics::RelicEffect::IMMORTAL);

    if (record.AchievementData.empty()) {
        Log::Info("Setting up one time achievement data");
    } else {
        VerifyAchievementData(record.AchievementData);
    }
    // The flags are checked before this point because UpdateAchievements replaces them with the
    // present Unlocked state. The cached record takes the stored levels and unlocks as they were,
    // so clamped levels and added items reach it at the next SavePersistentData.
    _cachedData = record;
    UpdateAchievements();
}

void PersistentPlayerData::VerifyAchievementData(const std::vector<bool>& flags) {
    Log::Info("Verifying local achievement data against the remote...");
    for (auto& [id, achievement] : AchievementData::Achievements) {
        const auto index = static_cast<std::size_t>(id);
        if (achievement.Unlocked || index >= flags.size() || !flags[index]) continue;
        // Straight to the unlocker: what was earned stays earned, even while achievements are switched off.
        Nubbin::Achievements::AchievementManager::Instance()->Unlocker()->UnlockAchievement(achievement);
    }
}

void PersistentPlayerData::SavePersistentData() {
    auto& levels = _cachedData.DedoruzurLevels.emplace();
    // Restore looks levels up by class number, so the map has to yield the classes in that order,
    // from 0.
    for (const auto& [playedClass, level] : DedoruzurLevels) levels.push_back(level);
    _cachedData.UnlockedOrbs = UnlockedOrbs;
    _cachedData.UnlockedRelics = UnlockedRelics;
    _cachedData.QueuedOrbUnlocks = QueuedOrbUnlocks;
    _cachedData.QueuedRelicUnlocks = QueuedRelicUnlocks;
    UpdateAchievements();
}

void PersistentPlayerData::UpdateAchievements() {
    _cachedData.AchievementData = GetAchievementData();
    _cachedData.Save();
    SaveManager::SaveBase();
}

// A flag's place in the list must equal its achievement's id, by which VerifyAchievementData reads
// it back; this holds while the ids run from 0 without gaps, in iteration order.
std::vector<bool> PersistentPlayerData::GetAchievementData() {
    std::vector<bool> flags;
    for (const auto& [id, achievement] : AchievementData::Achievements) flags.push_back(achievement.Unlocked);
    return flags;
}

void PersistentPlayerData::SetOrbUnlocked(const std::string& orbKey) {
    // Only a first unlock is queued; repeating one changes nothing.
    if (AddIfMissing(UnlockedOrbs, orbKey)) QueuedOrbUnlocks.push_back(orbKey);
}

void PersistentPlayerData::SetRelicUnlocked(Relics::RelicEffect effect) {
    if (AddIfMissing(UnlockedRelics, effect)) QueuedRelicUnlocks.push_back(effect);
}

bool PersistentPlayerData::AnyDedoruzurUnlocked() const {
    return std::ranges::any_of(DedoruzurLevels, [](const auto& entry) { return entry.second > NEVER_WON; });
}

}  // namespace Saving
