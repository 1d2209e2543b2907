/*
 * Answers what the current ladder level changes in a run, and keeps that level and the class
 * through saving and loading. The rule queries hold no state of their own: each compares
 * currentDedoruzurLevel with a rule's number through IsOn, so a change of level takes effect at
 * the next call. SetRunDedoruzurLevelAndClass sets up a run, and DedoruzurVictoryAchieved compares
 * its level with the class's best in the player's profile.
 */
#include "run/ladder/DedoruzurManager.h"

#include "run/achievements/AchievementManager.h"
#include "run/ladder/DedoruzurManagerSaveData.h"
#include "run/saving/PersistentPlayerData.h"

namespace Dedoruzur {

using enum DedoruzurManager::DedoruzurLevels;

void DedoruzurManagerSaveData::Describe(Fields<DedoruzurManagerSaveData>& fields) {
    // The saved names are written out by hand and differ from the member names, so renaming a
    // member doesn't change them.
    fields.Base<SaveObjectData>()
        .Add("_dedoruzurLevel", &DedoruzurManagerSaveData::DedoruzurLevel)
        .Add("_class", &DedoruzurManagerSaveData::Class);
}
REGISTER_TYPE(DedoruzurManagerSaveData);

void DedoruzurManager::Describe(Fields<DedoruzurManager>& fields) {
    fields.Add("currentDedoruzurLevel", &DedoruzurManager::currentDedoruzurLevel)
        .Add("currentClass", &DedoruzurManager::currentClass)
        .Add("stonePrefab", &DedoruzurManager::stonePrefab)
        .Add("dudOrb1Prefab", &DedoruzurManager::dudOrb1Prefab);
}
REGISTER_TYPE(DedoruzurManager);

int DedoruzurManager::AdditionalStarterStones() const { return IsOn(ADDITIONAL_STONES) ? NUM_STONES_TO_ADD : 0; }
// Shares its rule with AdditionalStarterStones, so both begin at level 1.
bool DedoruzurManager::WeakStones() const { return IsOn(ADDITIONAL_STONES); }
float DedoruzurManager::GetUnknownMapEliteChance() const { return IsOn(ELITES_IN_SCENARIO) ? ELITE_BATTLE_CHANCE : 0; }
bool DedoruzurManager::FewerCritPegs() const { return IsOn(FEWER_CRIT_PEGS); }
bool DedoruzurManager::FewerRefreshPegs() const { return IsOn(FEWER_REFRESH_PEGS); }
// The rule that lowers battle gold also removes the starting gold: 15 up to level 7, 0 from level
// 8.
int DedoruzurManager::GetStartingGold() const { return IsOn(LESS_GOLD_AVAILABLE) ? 0 : DEFAULT_STARTING_GOLD; }
bool DedoruzurManager::IncreasedRiggedDamage() const { return IsOn(INCREASED_RIGGED_DMG); }
bool DedoruzurManager::ShouldAddCursedOrb() const { return IsOn(DISCARDABLE_DUD_ORB); }
bool DedoruzurManager::DecreasedBombDamage() const { return IsOn(REDUCED_BOMB_DAMAGE); }
bool DedoruzurManager::LessHealingFromBosses() const { return IsOn(LESS_HEALING_FROM_BOSSES); }
bool DedoruzurManager::ShouldReduceMaxHP() const { return IsOn(LOWER_MAX_HEALTH); }
bool DedoruzurManager::EnemiesGetExtraReloadTurn() const { return IsOn(DOUBLE_ENEMY_RELOAD_TURNS); }

float DedoruzurManager::GetModifiedMisnavigationDamage() const {
    return IsOn(INCREASED_MISNAVIGATION_DAMAGE) ? INCREASED_NAV_DAMAGE : DEFAULT_NAV_DAMAGE;
}

bool DedoruzurManager::EnemyShouldUseImprovedHealth(bool boss, bool /*miniboss*/) const {
    // Levels 6 to 9 strengthen only enemies that aren't bosses; from level 10 bosses are included
    // too.
    return IsOn(boss ? BOSSES_INCREASED_HEALTH : REGULAR_ENEMIES_INCREASED_HEALTH);
}

float DedoruzurManager::GetModifiedPostBattleHeal(float usualShare) const {
    // The reduced share replaces the usual one and isn't multiplied with it: at level 7, a usual
    // 0.2 becomes 0.15.
    return IsOn(REDUCED_POST_BATTLE_HEAL) ? DEDORUZUR_POST_BATTLE_HEAL : usualShare;
}

int DedoruzurManager::GetAvailableBattleGold(Relics::RelicRarity battleRarity) const {
    const bool isScarce = IsOn(LESS_GOLD_AVAILABLE);
    // The rarity stands for the kind of battle: BOSS for a boss, RARE for a miniboss, and any
    // other value for an ordinary battle. At level 8 a RARE battle gives 50 in place of 65.
    switch (battleRarity) {
        case Relics::RelicRarity::BOSS: return isScarce ? DEDORUZUR_BOSS_GOLD : DEFAULT_BOSS_GOLD;
        case Relics::RelicRarity::RARE: return isScarce ? DEDORUZUR_MINIBOSS_GOLD : DEFAULT_MINIBOSS_GOLD;
        default: return isScarce ? DEDORUZUR_BATTLE_GOLD : DEFAULT_BATTLE_GOLD;
    }
}

void DedoruzurManager::SetRunDedoruzurLevelAndClass(int level, Nubbin::ClassSystem::Class runClass) {
    currentDedoruzurLevel = level;
    currentClass = runClass;
    // The flag belongs to a single run, so it is cleared before the next one can read it.
    _dedoruzurVictoryThisRun = false;
}

void DedoruzurManager::DedoruzurVictoryAchieved() {
    // With achievements off, neither the record nor the flag changes.
    if (!Nubbin::Achievements::AchievementManager::AchievementsOn) return;
    // Held by reference, so the assignment below writes straight into the profile.
    int& best = Saving::PersistentPlayerData::Instance()->DedoruzurLevels.at(currentClass);
    // Matching the record doesn't count: with a best of 5, a win at 5 changes nothing and a win at
    // 6 raises it.
    if (best >= currentDedoruzurLevel) return;
    best = currentDedoruzurLevel;
    _dedoruzurVictoryThisRun = true;
}

void DedoruzurManager::SaveDedoruzurData() const {
    DedoruzurManagerSaveData(currentDedoruzurLevel, currentClass).Save();
}

void DedoruzurManager::LoadDedoruzurData() {
    const auto record = RunSaveData::Find<DedoruzurManagerSaveData>();
    // Without a record, the level and class stay as they were.
    if (!record) return;
    // Keeps a loaded level within the ladder: 18 becomes 15, and -5 becomes -1, which switches on
    // no rule.
    currentDedoruzurLevel = Math::Clamp(record->DedoruzurLevel, -1, AVAILABLE_DEDORUZUR_LEVELS);
    currentClass = KnownClass(record->Class);
}

}  // namespace Dedoruzur
