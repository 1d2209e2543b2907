#pragma once

#include <map>

#include "frontend/loadout/ClassLoadoutPairs.h"
#include "platform/core/Event.h"
#include "run/relics/Relic.h"

class DeckManager;
class FloatVariable;

namespace Relics {

class RelicSet;

/// The run's relics: which are owned, how often they may still fire, and which can still be offered.
class RelicManager : public Asset {
public:
    using RelicList = std::vector<Ref<Relic>>;
    using Counts = std::map<RelicEffect, int>;
    class RelicManagerSaveData;
    struct RelicSaveObject;
    struct RelicCountdownStatus;
    struct RelicPoolSaveObject;

    static constexpr float CHEST_RARE_CHANCE = 0.275f;
    static constexpr float SKULL_WAND_SELF_DMG = 3;
    static constexpr float ECHO_CHAMBER_PERCENT = 0.1f;
    static constexpr float LOW_HEALTH_DOUBLE_DAMAGE = 0.25f;
    static constexpr float GUARANTEED_CRIT_HEALTH_PERCENT = 0.3f;
    static constexpr float ALL_ORBS_BUFF_DMG_REDUCTION = 2;
    static constexpr float ALL_ORBS_BUFF_CRIT_REDUCTION = 3;
    static constexpr int ALL_ORBS_BUFF_AMOUNT = 2;
    static constexpr int ADDITIONAL_BOMB_AMOUNT = 3;
    static constexpr float RELOAD_DAMAGE = 20;
    static constexpr float DAMAGE_RETURN_MODIFIER = 2;
    static constexpr float PEG_TO_BOMB_CHANCE = 0.06f;
    static constexpr float REFRESH_POTION_HEAL_AMOUNT = 2;
    static constexpr int MATRYOSHKA_MULTIBALL_LEVEL = 1;
    static constexpr float BOMB_SPLASH_DISTANCE = 1.8f;
    static constexpr float REFRESH_SPLASH_DISTANCE = 1.5f;
    static constexpr float BOMBS_RESPAWN_DAMAGE_REDUCTION = -15;
    static constexpr float HEAL_ON_RELOAD_AMOUNT = 6;
    static constexpr float ADDITIONAL_BOMB_DAMAGE = 10;
    static constexpr float ADDITIONAL_BOMB_DAMAGE2 = 15;
    static constexpr float MAX_HP_SMALL_AMOUNT = 15;
    static constexpr float MAX_HP_MEDIUM_AMOUNT = 25;
    static constexpr float MAX_HP_LARGE_AMOUNT = 50;
    static constexpr float INFLIGHT_DAMAGE_INTERVAL = 1.75f;  // seconds
    static constexpr float MATRYOSHKA_STRENGTH_REDUCTION = 2;
    static constexpr int BASIC_STONE_DAMAGE_BOOST = 1;
    static constexpr int BASIC_STONE_CRIT_BOOST = 2;
    static constexpr int SUPER_BOOTS_HEAL_AMOUNT = 1;
    static constexpr float ADDITIONAL_END_BATTLE_HEAL_PER_ORB = 0.01f;
    static constexpr float DMG_ON_HEAL_MULT = 3;
    static constexpr float STRONG_SHOT_POWER = 2;
    static constexpr float WEAK_SHOT_POWER = 0.5f;
    static constexpr int BULWARK_AMOUNT_ON_SHIELD_CREATE = 5;
    static constexpr int BULWARK_AMOUNT_ON_SHIELD_DESTROY = 5;

    /// A countdown relic fires at every n-th attempt.
    static const Counts relicCountdownValues;
    static const Counts relicUsesPerBattleCounts;
    static const Counts relicUsesPerRunCounts;
    /// Winning a run with the first effect unlocks the second.
    static const std::map<RelicEffect, RelicEffect> unlockableRelicsOnBeatingTheGame;
    static const std::map<RelicEffect, RelicEffect> unlockableJokeRelics;

    static inline Event<> OnRelicsReset;
    static inline Event<Ref<Relic>> OnRelicAdded;
    static inline Event<Ref<Relic>> OnRelicRemoved;
    static inline Event<Ref<Relic>> OnRelicUsed;
    static inline Event<Ref<Relic>> OnRelicEnabled;
    static inline Event<Ref<Relic>> OnRelicDisabled;
    /// With the count that remains.
    static inline Event<Ref<Relic>, int> OnCountdownDecremented;

    static void Describe(Fields<RelicManager>& fields);

    // Owning and using

    /// Whether the effect is owned. Spends nothing and shows nothing.
    bool RelicEffectActive(RelicEffect effect) const { return _ownedRelics.contains(effect); }
    /// Whether the relic fires now. Spends a step of its budget and shows it firing.
    bool AttemptUseRelic(RelicEffect effect);
    void AddRelic(Ref<Relic> relic);
    void RemoveRelic(RelicEffect effect);
    void Reset();
    void ResetBattleRelics();
    /// In the order in which they were gained.
    RelicList OwnedRelics() const;
    /// -1 for an effect without such a budget.
    int RemainingUsesPerBattle(RelicEffect effect) const;
    int RemainingCountdown(RelicEffect effect) const;
    void UpdateHealthDependentRelics();
    void UpdateStatusDependentRelics(bool negativeStatusEffectActive);
    /// What a gain of maximum health comes to, with the relic that enlarges such gains.
    float BoostMaxHealthGain(float amount);
    /// The percentage that `ADDITIONAL_END_BATTLE_HEAL` adds.
    static int GetDeckSizeHealValue();
    void PopulateDialogueOwnedRelics() const;

    // Pools and offers. A pick stays on offer until it is gained.

    void ResetRelicPools();
    void PopulateRelicPools(Nubbin::ClassSystem::Class selectedClass);
    void SetupInternalRelicPools();
    RelicList& PoolOf(RelicRarity rarity);
    static RelicRarity GetFinalRarityForRelic(Ref<Relic> relic, Ref<Nubbin::ClassSystem::ClassLoadoutData> loadout);
    Ref<Relic> GetCommonRelic(bool fallback = true);
    Ref<Relic> GetRareRelic(bool fallback = true);
    Ref<Relic> GetBossRelic(bool fallback = true);
    Ref<Relic> GetRelicOfRarity(RelicRarity rarity);
    /// May give fewer than asked: with no common relic left, the consolation prize comes alone.
    RelicList GetMultipleRelicsOfRarity(int number, RelicRarity rarity, bool fallback = true);
    RelicList GetMultipleCommonRelicsWithRareChance(int totalRelics, float rareRelicChance);
    /// Looks among the relics still on offer.
    Ref<Relic> GetRelicForEffect(RelicEffect effect) const;
    /// Looks in the class's pools, and takes what it finds out of `effects`.
    RelicList GetRelicsForEffects(std::vector<RelicEffect>& effects) const;
    /// None for a class that has no loadout.
    Ref<Nubbin::ClassSystem::ClassLoadoutData> LoadoutOf(Nubbin::ClassSystem::Class wanted) const;
    Ref<RelicSet> GlobalRelics() const { return _globalRelics; }

    void SaveRelicData() const;
    void LoadRelicData();

    RelicList CommonRelicPool;
    RelicList RareRelicPool;
    RelicList BossRelicPool;
    RelicList RareScenarioRelicPool;
    RelicList UnavailableRelicPool;
    Ref<Relic> consolationPrize;

private:
    void EnsureReset();
    bool AcceptsRelic(Ref<Relic> relic) const;
    void Own(Ref<Relic> relic);
    bool CountDown(Ref<Relic> relic, int fullCount);
    static bool SpendUse(Ref<Relic> relic, Counts& remaining, int fullUses);
    void ShowEnabled(RelicEffect effect, bool enabled) const;

    void AddClassSpecificRelicsToPools(Ref<Nubbin::ClassSystem::ClassLoadoutData> loadout);
    static void AddRelicOverridesToPool(Ref<RelicSet> overrides, RelicList& pool);
    Ref<Relic> PickFrom(const RelicList& offers);
    void RefillForDebugging(const RelicList& offers);

    RelicList RelicsKnownToClass() const;
    void LoadRelicFromSaveFile(Ref<Relic> relic);
    void RestoreOffers(const RelicManagerSaveData& record, const RelicList& known);
    void RestoreCounter(RelicEffect effect, int count);

    Ref<DeckManager> _deckManager;
    Ref<RelicSet> _globalRelics;
    Ref<RelicSet> _debugRelics;
    std::vector<NubbinUI::LoadoutManager::ClassLoadoutPairs> _classLoadouts;
    Ref<FloatVariable> _playerHealth;
    Ref<FloatVariable> _maxPlayerHealth;

    bool _hasBeenReset = false;
    std::map<RelicEffect, Ref<Relic>> _ownedRelics;
    Counts _relicRemainingCountdowns;
    Counts _relicRemainingUsesPerBattle;
    Counts _relicRemainingUsesPerRun;
    Counts _orderOfRelicsObtained;
    int _orderCounter = 0;

    RelicList _availableCommonRelics;
    RelicList _availableRareRelics;
    RelicList _availableBossRelics;
    Nubbin::ClassSystem::Class _selectedClass = Nubbin::ClassSystem::Class::Nubbin;
};

}  // namespace Relics
