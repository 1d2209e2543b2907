// The damage formula.

#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackDamageModifiableRules.h"
#include "battle/attacks/AttackManager.h"
#include "battle/attacks/DamageModifiers.h"
#include "battle/flow/BattleController.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "platform/core/Random.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

namespace Battle::Attacks {

using namespace DamageModifiers;
using Pachinko::BallBehaviours::AttackDamageModifiableRules;
using Relics::RelicEffect;
using Relics::RelicManager;
using StatusEffects::StatusEffectType;

namespace {

// Caps the damage of one peg, before weights, crit multipliers and `DmgMult`. A whole shot can go
// far beyond it.
constexpr float MAX_DAMAGE_PER_PEG = 999;
/// What each crit after the first multiplies a shot by, with the relic for it.
constexpr float FLEECE_FACTOR = 1.3f;
// The furthest a roll moves the damage, up or down.
constexpr int LARGEST_ROLL = 3;

/// A roll never takes away more damage than there is.
int RollDamageChange(float damage) {
    // With a damage of 2 the lower bound is -2 instead of -3, so the result cannot drop below 0.
    return Random::Range(-std::min(Math::RoundToInt(damage), LARGEST_ROLL), LARGEST_ROLL + 1);
}

}  // namespace

float Attack::GetDamage(const ShotTally& shot, bool displayNegative) const {
    auto total = static_cast<float>(shot.DmgBonus);
    if (Owns(RelicEffect::ALL_ATTACKS_ECHO)) {
        // The echo joins the sum before the multipliers, so they raise it too.
        total += std::floor(AttackManager::PreviousAttackDamage * RelicManager::ECHO_CHAMBER_PERCENT);
    }

    const float perPeg = GetModifiedDamagePerPeg(shot.CriticalHitCount);
    // Each peg is rounded up by itself: two hits of 2.5 count 3 + 3 = 6, not 5.
    for (const float weight : shot.DmgValues) total += std::ceil(weight * perPeg);

    // The first crit is already paid for by the critical damage per peg. Three crits multiply by
    // 1.3 twice, which is 1.69. The flat bonus is added afterwards and so is not multiplied by
    // this.
    if (shot.CriticalHitCount >= 2 && Owns(RelicEffect::ANCIENT_FLEECE)) {
        total *= std::pow(FLEECE_FACTOR, static_cast<float>(shot.CriticalHitCount - 1));
    }
    total += GetFlatDamageBonus();

    const int damage = Math::FloorToInt(total * shot.DmgMult);
    return static_cast<float>(displayNegative ? damage : std::max(damage, 0));
}

float Attack::GetModifiedDamagePerPeg(int critCount) const {
    const bool isCrit = critCount >= 1;
    if (const auto rules = Get<AttackDamageModifiableRules>()) {
        // A locked value skips the boosts, the clamp and the stacking of crits.
        if (!isCrit && rules->baseDamageNonMod) return DamagePerPeg;
        if (isCrit && rules->critDamageNonMod) return CritDamagePerPeg;
    }

    const Boost boost = TotalBoost();
    // Needed for crits as well, since stacking measures the gap between the two values.
    const float regular = Math::Clamp(DamagePerPeg + boost.regular, 0.0f, MAX_DAMAGE_PER_PEG);
    if (!isCrit) return regular;

    float crit = std::max(CritDamagePerPeg + boost.crit, 0.0f);
    // Each further crit adds the gap between critical and regular damage: with 8 and 5, three
    // crits give 8 + 3 * 2 = 14. Where crits are worth less than regular hits, the gap counts as
    // 0.
    if (Owns(RelicEffect::CRITS_STACK)) crit += std::max((crit - regular) * static_cast<float>(critCount - 1), 0.0f);
    return std::min(crit, MAX_DAMAGE_PER_PEG);
}

// Relics, statuses and the orb's own modifiers must all be in before the rules at the end, which
// pass on the collected sums.
Attack::Boost Attack::TotalBoost() const {
    Boost boost;
    if (_context.relicManager) AddRelicBoosts(boost);
    if (_context.playerStatusEffectController) AddStatusBoosts(boost);
    for (const auto& modifier : Object().GetAll<AttackBaseDamageModifier>()) {
        // Each modifier is asked twice, with a crit count of 0 for the regular share and 1 for the
        // critical one.
        boost.regular += modifier->GetDamageMod(_context, 0);
        boost.crit += modifier->GetDamageMod(_context, 1);
    }

    if (const auto rules = Get<AttackDamageModifiableRules>()) {
        // The copy keeps the two rules from feeding each other. Boosts of 2 and 3 with both rules
        // on become 5 and 5; without the copy the regular one would reach 7. Penalties are not
        // passed on.
        const Boost own = boost;
        if (rules->regularBoostAppliesToCrit && own.regular > 0) boost.crit += own.regular;
        if (rules->critBoostAppliesToRegular && own.crit > 0) boost.regular += own.crit;
    }
    return boost;
}

void Attack::AddRelicBoosts(Boost& boost) const {
    // Adds a relic's pair of values if the player owns it; the first goes to regular damage, the
    // second to critical.
    const auto add = [&](RelicEffect relic, auto regular, auto crit) {
        if (!Owns(relic)) return;
        boost.regular += static_cast<float>(regular);
        boost.crit += static_cast<float>(crit);
    };

    add(RelicEffect::INCREASE_STRENGTH_SMALL, 1, 1);
    add(RelicEffect::NO_DISCARD, 2, 2);
    add(RelicEffect::AIM_LIMITER, 2, 4);
    add(RelicEffect::MATRYOSHKA, -RelicManager::MATRYOSHKA_STRENGTH_REDUCTION,
        -RelicManager::MATRYOSHKA_STRENGTH_REDUCTION);
    add(RelicEffect::NON_CRIT_BONUS_DMG, 1, 0);
    add(RelicEffect::CRIT_BONUS_DMG, 0, 1);
    add(RelicEffect::ALL_ORBS_BUFF, -RelicManager::ALL_ORBS_BUFF_DMG_REDUCTION,
        -RelicManager::ALL_ORBS_BUFF_CRIT_REDUCTION);
    add(RelicEffect::REDUCE_CRIT, 2, 0);
    add(RelicEffect::REDUCE_REFRESH, 0, 4);

    const auto statuses = _context.playerStatusEffectController;
    // Outside battle there is no status controller, yet the other relics still have to count.
    if (statuses && statuses->HasNegativeStatusEffect()) add(RelicEffect::CONFUSION_RELIC, 2, 4);
    if (IsStone()) {
        add(RelicEffect::BASIC_STONE_BONUS_DAMAGE, RelicManager::BASIC_STONE_DAMAGE_BOOST,
            RelicManager::BASIC_STONE_CRIT_BOOST);
        if (_context.dedoruzurManager && _context.dedoruzurManager->WeakStones())
            boost.crit += Dedoruzur::DedoruzurManager::WEAK_STONE_CRIT_REDUCTION;
    }
    if (_context.attackManager) {
        add(RelicEffect::HEDGE_BETS, _critPegsOnBoardAtShotStart, 0);
        // With 3 crit pegs on the board this takes 3 from regular hits and gives 3 to crits. The
        // count was taken earlier, so pegs popped since do not shift it.
        add(RelicEffect::ALL_IN_RELIC, -_critPegsOnBoardAtShotStart, _critPegsOnBoardAtShotStart);
    }
    if (BattleController::BattleActive) {
        // The pile is walked only for an owner of the relic, as this runs on each damage query.
        const int twins = Owns(RelicEffect::ADJACENCY_BONUS) ? AdjacencyCount() : 0;
        add(RelicEffect::ADJACENCY_BONUS, twins, 2 * twins);
        add(RelicEffect::RANDOMLY_ROLL_DAMAGE, _randomDmgMod, _randomCritMod);
    }
}

void Attack::AddStatusBoosts(Boost& boost) const {
    const auto boosters = Object().GetAll<StatusEffectDamageBooster>();
    const auto worth = [&](StatusEffectType type) {
        float factor = 1;
        for (const auto& booster : boosters) {
            // If several boosters name the same status, the last one counts; their multipliers do
            // not add up.
            if (booster->typeToBoost == type) factor = booster->multiplier;
        }
        return factor * static_cast<float>(_context.playerStatusEffectController->EffectStrength(type));
    };
    // Strength reaches regular hits, Finesse reaches crits, and Balance reaches both.
    boost.regular += worth(StatusEffectType::Strength) + worth(StatusEffectType::Balance);
    boost.crit += worth(StatusEffectType::Finesse) + worth(StatusEffectType::Balance);
}

/// How many orbs of this kind follow this one in the draw pile; for an orb that has been drawn, how many lie on top.
int Attack::AdjacencyCount() const {
    std::vector<Ref<Attack>> pile;
    for (const auto& orb : _context.deckManager->shuffledDeck) pile.push_back(orb->Get<Attack>());
    std::ranges::reverse(pile);  // the next draw first

    auto next = std::ranges::find_if(pile, [this](const Ref<Attack>& attack) { return attack->id == id; });
    // An orb that has been drawn is no longer in the pile, so counting starts at the top.
    if (next == pile.end()) next = pile.begin();

    int count = 0;
    for (; next != pile.end(); ++next) {
        // Entries with this orb's own id are passed over without ending the run. For a stone
        // followed by two other stones, an egg and a stone, the result is 2. Levels are not
        // compared.
        if ((*next)->id == id) continue;
        if ((*next)->locNameString != locNameString) break;
        ++count;
    }
    return count;
}

float Attack::GetFlatDamageBonus() const {
    const auto modifier = Get<AttackFlatDamageModifier>();
    return modifier ? modifier->GetFlatDamageMod() : 0;
}

// With 5 of its own and 7 after boosts the orb gets 1.4.
float Attack::GetDamageModMultiplier(int critCount) const {
    const float own = critCount >= 1 ? CritDamagePerPeg : DamagePerPeg;
    const float modified = GetModifiedDamagePerPeg(critCount);
    // An orb with no damage of its own is unchanged at 0, and better with anything more.
    return own == 0 ? 1 + modified : modified / own;
}

float Attack::GetDamageMod(float enemyDamageMod) const {
    const bool ignoresResistance = Has<IgnoreNegativeDamageMods>() || Owns(RelicEffect::NO_DAMAGE_REDUCTION);
    // An enemy factor of 0.5 is lifted to 1, while 1.5 stays and still helps the attack.
    return ignoresResistance ? std::max(enemyDamageMod, 1.0f) : enemyDamageMod;
}

void Attack::SetRandomRolledDamage() {
    // The two values roll separately, each limited by its own damage with boosts.
    _randomDmgMod = RollDamageChange(GetModifiedDamagePerPeg(0));
    _randomCritMod = RollDamageChange(GetModifiedDamagePerPeg(1));
}

void Attack::CopyValuesFromDeckAttack(Ref<Attack> deckAttack) {
    // Takes over the rolls instead of making new ones, so both orbs give the same numbers.
    _randomDmgMod = deckAttack->_randomDmgMod;
    _randomCritMod = deckAttack->_randomCritMod;
}

}  // namespace Battle::Attacks
