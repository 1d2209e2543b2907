#pragma once

#include "battle/attacks/AttackContext.h"
#include "battle/attacks/ShotTally.h"
#include "battle/attacks/TargetingType.h"
#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"

namespace Battle::Enemies {
class Enemy;
}
namespace Relics {
enum class RelicEffect;
}

namespace Battle::Attacks {

/// An orb's identity and its damage formula. Subclasses decide how the damage reaches the enemies.
class Attack : public Component {
public:
    static constexpr const char* LOCKED_ORB_DESC_BASE_KEY = "Menu/locked_orb_description";

    static void Describe(Fields<Attack>& fields);
    /// True for two orbs that a player cannot tell apart.
    static bool IsEquivalent(Ref<SceneObject> orbA, Ref<SceneObject> orbB);

    /// Readies the attack for a battle; it is launched from `playerPosition`.
    virtual void Initialize(Vec2 playerPosition, const AttackContext& context);
    /// Enough for showing the orb's numbers outside battle.
    virtual void SoftInit(Ref<DeckManager> deckManager, Ref<Relics::RelicManager> relicManager,
                          Ref<Dedoruzur::DedoruzurManager> dedoruzurManager);
    void UpdateBoardDetails();
    /// Delivers the damage, and tells the attack manager when that is over.
    virtual void Fire(Ref<Enemies::Enemy> target, const ShotTally& shot);

    // Texts

    std::string Name() const;
    std::string LockedName() const;
    std::string Description() const;
    std::string EnglishDescription() const;
    std::string GetNameWithLevel() const;
    std::string LevelAsRomanNumeral() const;
    /// Fill in, or blank, the numbers of the description that depend on the battle so far.
    virtual void UpdateBattleParameters() {}
    virtual void ClearBattleParameters() {}

    // Identity

    bool IsStone() const { return locNameString == "stone" || locNameString == "ore"; }
    bool IsBoulder() const { return locNameString == "boulder"; }
    bool IsObelisk() const { return locNameString == "obelisk"; }
    bool IsEgg() const { return locNameString.find("egg") != std::string::npos; }
    /// What an offer of this level costs on top of the first level's price.
    int PostBattleAddLevelCostMod() const;
    void SetId();

    // Damage

    /// The regular damage of one peg hit for a crit count of 0, the critical damage for more.
    virtual float GetModifiedDamagePerPeg(int critCount) const;
    /// Always a whole number; never below 0 unless `displayNegative`.
    virtual float GetDamage(const ShotTally& shot, bool displayNegative = false) const;
    float GetFlatDamageBonus() const;
    /// Above 1 when the damage of a peg hit is better than the orb's own, below 1 when it is worse.
    float GetDamageModMultiplier(int critCount) const;
    /// How much of an enemy's own damage factor applies to this attack.
    float GetDamageMod(float enemyDamageMod) const;
    /// What an enemy receives when it is hit.
    virtual std::vector<StatusEffects::StatusEffect> GetStatusEffects() const;

    void SetRandomRolledDamage();
    void CopyValuesFromDeckAttack(Ref<Attack> deckAttack);
    int randomDmgMod() const { return _randomDmgMod; }
    int randomCritMod() const { return _randomCritMod; }

    Event<> OnAttackWhiff;

    TargetingType targetingType = TargetingType::SINGLE;
    /// None at the highest level.
    Ref<SceneObject> NextLevelPrefab;
    std::string locNameString;
    std::vector<std::string> locDescStrings;
    /// The name and description as they read when the orb last became active.
    std::string locName;
    std::string locDescription;
    std::string AttackLabelOverride;
    std::string NubbinAttackAnimationTrigger = "attack";
    int Level = -1;
    float DamagePerPeg = 5;
    float CritDamagePerPeg = 8;
    /// Firing takes the orb out of this battle.
    bool ExhaustOnFire = false;
    /// Firing takes the orb out of the run.
    bool DestroyOnFire = false;
    /// Tells this orb of the deck from its twins; its copies share it.
    std::string id;

protected:
    void OnActivated() override { CalcLoc(); }

    bool Owns(Relics::RelicEffect effect) const;
    /// Runs the orb's on-hit behaviours.
    void AffectEnemy(Ref<Enemies::Enemy> enemy) const;
    /// Gives a hit enemy the attack's statuses, and keeps the attack open until the enemy has recovered.
    void FinishHit(Ref<Enemies::Enemy> enemy) const;
    /// For attacks with no effect of their own to wait for.
    Routine EndAfterPause();
    /// Shows a bonus as "(+7)" in a parameter of the description, and nothing for none.
    void ShowBonus(std::string_view parameter, int bonus);

    Vec2 _playerPosition{0, 0};
    AttackContext _context;

private:
    /// What is added to the regular and to the critical damage of a peg hit.
    struct Boost {
        float regular = 0;
        float crit = 0;
    };

    void CalcLoc();
    std::string DescriptionIn(std::string_view language) const;
    Boost TotalBoost() const;
    void AddRelicBoosts(Boost& boost) const;
    void AddStatusBoosts(Boost& boost) const;
    int AdjacencyCount() const;

    int _critPegsOnBoardAtShotStart = 0;
    int _randomDmgMod = 0;
    int _randomCritMod = 0;
};

/// The attack of an orb that deals nothing.
class EmptyAction : public Attack {
public:
    void Fire(Ref<Enemies::Enemy> target, const ShotTally& shot) override;
};

}  // namespace Battle::Attacks
