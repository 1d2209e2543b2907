/*
 * Works out what an orb's damage gains from exploded bombs, stones in the deck, hits taken,
 * missing health, self-inflicted damage and player statuses. The bonuses are computed afresh from
 * the current battle state at each call, and nothing is cached in the components. Where a bonus
 * has a crit variant, any crit count above 0 selects it. A controller or deck that isn't there
 * yields a bonus of 0, so the same components can be asked outside battle. Several types also copy
 * their numbers into the orb's parameters when they load.
 */
#include "battle/attacks/DamageModifiers.h"

#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackDamageModifiableRules.h"
#include "battle/flow/BattleController.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/OrbParameters.h"
#include "platform/content/Fields.h"
#include "platform/scene/Scene.h"
#include "run/deck/DeckManager.h"
#include "run/health/PlayerHealthController.h"

namespace Battle::Pachinko::BallBehaviours {

void AttackDamageModifiableRules::Describe(Fields<AttackDamageModifiableRules>& fields) {
    using Self = AttackDamageModifiableRules;
    fields.Add("baseDamageNonMod", &Self::baseDamageNonMod)
        .Add("critDamageNonMod", &Self::critDamageNonMod)
        .Add("regularBoostAppliesToCrit", &Self::regularBoostAppliesToCrit)
        .Add("critBoostAppliesToRegular", &Self::critBoostAppliesToRegular);
}
REGISTER_TYPE(AttackDamageModifiableRules);

}  // namespace Battle::Pachinko::BallBehaviours

namespace Battle::Attacks::DamageModifiers {

namespace {

// The crit count only selects the rate and never multiplies it: 3 stones at rates of 1 and 2 give
// 3 without a crit, and 6 with one crit or with five.
float Scaled(int count, int critCount, int regular, int crit) {
    return static_cast<float>(count) * static_cast<float>(critCount > 0 ? crit : regular);
}

/// Outside battle the battle deck is empty, or its orbs went with the last battle's scene.
const std::vector<Ref<SceneObject>>& DeckInUse(const DeckManager& decks) {
    const auto exists = [](const Ref<SceneObject>& orb) { return static_cast<bool>(orb); };
    // The empty check is needed because all_of is true for an empty range. One orb that no longer
    // exists is enough to fall back to the complete deck, so callers may dereference the battle
    // deck's orbs.
    const bool inBattle = !decks.battleDeck.empty() && std::ranges::all_of(decks.battleDeck, exists);
    return inBattle ? decks.battleDeck : decks.completeDeck;
}

}  // namespace

void AddDamageForDetonatedBombs::Describe(Fields<AddDamageForDetonatedBombs>& fields) {
    fields.Add("damagePerRegularBomb", &AddDamageForDetonatedBombs::damagePerRegularBomb)
        .Add("damagePerRiggedBomb", &AddDamageForDetonatedBombs::damagePerRiggedBomb);
}
REGISTER_TYPE(AddDamageForDetonatedBombs);

void AddDamageForDetonatedBombs::OnLoaded() {
    // The regular and the crit parameter get the same number, since GetDamageMod ignores the crit
    // count.
    for (const char* name : {"BOMB_DMG", "BOMB_CRIT"}) SetOrbParameter(*this, name, damagePerRegularBomb);
    for (const char* name : {"RIGGED_DMG", "RIGGED_CRIT"}) SetOrbParameter(*this, name, damagePerRiggedBomb);
}

// Both kinds of bomb are added into one bonus: 3 regular bombs at 1 and 2 rigged ones at 4 give 3
// + 8 = 11. Without a BattleController there is no count to read, and the bonus is 0.
float AddDamageForDetonatedBombs::GetDamageMod(const AttackContext&, int) const {
    const auto battle = Scenes::Find<BattleController>();
    if (!battle) return 0;
    return static_cast<float>(battle->bombsThrownThisBattleRegular() * damagePerRegularBomb +
                              battle->bombsThrownThisBattleRigged() * damagePerRiggedBomb);
}

void AddDamageForStonesInDeck::Describe(Fields<AddDamageForStonesInDeck>& fields) {
    using Self = AddDamageForStonesInDeck;
    fields.Add("damagePerStone", &Self::damagePerStone)
        .Add("critPerStone", &Self::critPerStone)
        .Add("includeBoulder", &Self::includeBoulder)
        .Add("includeObelisk", &Self::includeObelisk);
}
REGISTER_TYPE(AddDamageForStonesInDeck);

void AddDamageForStonesInDeck::OnLoaded() {
    SetOrbParameter(*this, "STONE_BONUS_DMG", damagePerStone);
    SetOrbParameter(*this, "STONE_BONUS_CRIT", critPerStone);
}

float AddDamageForStonesInDeck::GetDamageMod(const AttackContext& context, int critCount) const {
    if (!context.deckManager) return 0;
    // An orb counts once, even if it matches more than one of the three tests. Each orb in the
    // deck needs an Attack component, because the result of the lookup is used straight away.
    const auto stones = std::ranges::count_if(DeckInUse(*context.deckManager), [this](const Ref<SceneObject>& orb) {
        const auto attack = orb->Get<Attack>();
        return attack->IsStone() || (includeBoulder && attack->IsBoulder()) || (includeObelisk && attack->IsObelisk());
    });
    return Scaled(static_cast<int>(stones), critCount, damagePerStone, critPerStone);
}

void AddDamageFromDamageReceived::Describe(Fields<AddDamageFromDamageReceived>& fields) {
    fields.Add("multiplier", &AddDamageFromDamageReceived::multiplier);
}
REGISTER_TYPE(AddDamageFromDamageReceived);

void AddDamageFromDamageReceived::OnLoaded() {
    // Only a multiplier other than 1 is spelled out, so that 1.5 becomes "1.5*".
    SetOrbParameter(*this, "MULTIPLIER", multiplier == 1 ? "" : fmt::format("{}*", multiplier));
}

// After a hit of 4 followed by one of 6, a multiplier of 1 gives 6, or 10 on a crit. The
// multiplier applies to the sum of both hits.
float AddDamageFromDamageReceived::GetDamageMod(const AttackContext& context, int critCount) const {
    const auto health = context.playerHealthController;
    if (!health) return 0;
    return multiplier * (health->LastSourceOfDamage + (critCount > 0 ? health->NextToLastSourceOfDamage : 0));
}

void AddDamageRelativeToMissingHealth::Describe(Fields<AddDamageRelativeToMissingHealth>& fields) {
    fields.Add("regularHitMultiplier", &AddDamageRelativeToMissingHealth::regularHitMultiplier)
        .Add("critHitMultiplier", &AddDamageRelativeToMissingHealth::critHitMultiplier);
}
REGISTER_TYPE(AddDamageRelativeToMissingHealth);

float AddDamageRelativeToMissingHealth::GetDamageMod(const AttackContext& context, int critCount) const {
    const auto health = context.playerHealthController;
    if (!health) return 0;
    const float missing = health->MaxHealth() - health->CurrentHealth();
    // Rounding down means that a small loss may add nothing. With the default multipliers, 35
    // missing health gives 1 (from 1.75), or 3 on a crit (from 3.5), while 10 missing gives 0
    // without a crit.
    return std::floor(missing * (critCount > 0 ? critHitMultiplier : regularHitMultiplier));
}

void AddDamageWhenSelfDamaged::Describe(Fields<AddDamageWhenSelfDamaged>& fields) {
    fields.Add("normalDamageBonus", &AddDamageWhenSelfDamaged::normalDamageBonus)
        .Add("critDamageBonus", &AddDamageWhenSelfDamaged::critDamageBonus);
}
REGISTER_TYPE(AddDamageWhenSelfDamaged);

void AddDamageWhenSelfDamaged::OnLoaded() {
    SetOrbParameter(*this, "SELF_DMG_BOOST_DMG", normalDamageBonus);
    SetOrbParameter(*this, "SELF_DMG_BOOST_CRIT", critDamageBonus);
}

float AddDamageWhenSelfDamaged::GetDamageMod(const AttackContext& context, int critCount) const {
    const auto battle = Scenes::Find<BattleController>();
    if (!battle || !context.deckManager) return 0;
    // Counts the occasions and not the health lost: 4 of them give 4 by default, or 8 on a crit.
    return Scaled(battle->selfDamageCount, critCount, normalDamageBonus, critDamageBonus);
}

void AddStatusEffectStrengthToDamage::Describe(Fields<AddStatusEffectStrengthToDamage>& fields) {
    using Self = AddStatusEffectStrengthToDamage;
    fields.Add("damagePerStack", &Self::damagePerStack)
        .Add("critPerStack", &Self::critPerStack)
        .Add("stackDivisor", &Self::stackDivisor)
        .Add("effectToConsume", &Self::effectToConsume);
}
REGISTER_TYPE(AddStatusEffectStrengthToDamage);

void AddStatusEffectStrengthToDamage::OnLoaded() {
    SetOrbParameter(*this, "STATUS_EFFECT_BONUS_DMG", damagePerStack);
    SetOrbParameter(*this, "STATUS_EFFECT_BONUS_CRIT", critPerStack);
    SetOrbParameter(*this, "STATUS_EFFECT_COUNT", stackDivisor);
}

// Only whole stacks count: a strength of 7 with a divisor of 3 makes 2 stacks, worth 2 by default
// or 4 on a crit. The strength is only read here; despite the name effectToConsume, nothing is
// taken off the status.
float AddStatusEffectStrengthToDamage::GetDamageMod(const AttackContext& context, int critCount) const {
    const auto statuses = context.playerStatusEffectController;
    // A divisor of 0 switches the bonus off and keeps the division below from failing.
    if (!statuses || stackDivisor == 0) return 0;
    return Scaled(statuses->EffectStrength(effectToConsume) / stackDivisor, critCount, damagePerStack, critPerStack);
}

void AddFlatDamageBonusPerStatusEffectStackOnPlayer::Describe(
    Fields<AddFlatDamageBonusPerStatusEffectStackOnPlayer>& fields) {
    using Self = AddFlatDamageBonusPerStatusEffectStackOnPlayer;
    fields.Add("effect", &Self::effect).Add("damagePerStatusEffectStack", &Self::damagePerStatusEffectStack);
}
REGISTER_TYPE(AddFlatDamageBonusPerStatusEffectStackOnPlayer);

void AddFlatDamageBonusPerStatusEffectStackOnPlayer::OnLoaded() {
    SetOrbParameter(*this, "DAMAGE_PER_STACK", damagePerStatusEffectStack);
}

// This call gets no AttackContext, so the status controller is looked up in the scene. A strength
// of 4 at 3 damage per stack adds 12, with no separate crit rate.
float AddFlatDamageBonusPerStatusEffectStackOnPlayer::GetFlatDamageMod() const {
    const auto statuses = Scenes::Find<StatusEffects::PlayerStatusEffectController>();
    return statuses ? static_cast<float>(statuses->EffectStrength(effect) * damagePerStatusEffectStack) : 0;
}

void StatusEffectDamageBooster::Describe(Fields<StatusEffectDamageBooster>& fields) {
    fields.Add("typeToBoost", &StatusEffectDamageBooster::typeToBoost)
        .Add("multiplier", &StatusEffectDamageBooster::multiplier);
}
REGISTER_TYPE(StatusEffectDamageBooster);
// This type has neither fields nor a Describe of its own; its presence on the orb is all that it
// tells.
REGISTER_TYPE(IgnoreNegativeDamageMods);

void ReduceRiggedDamageThisTurn::Describe(Fields<ReduceRiggedDamageThisTurn>& fields) {
    fields.Add("reductionAmount", &ReduceRiggedDamageThisTurn::reductionAmount);
}
REGISTER_TYPE(ReduceRiggedDamageThisTurn);

// The class only publishes the amount and holds the field; it lowers no damage itself.
void ReduceRiggedDamageThisTurn::OnLoaded() { SetOrbParameter(*this, "RIGGED_REDUCTION", reductionAmount); }

}  // namespace Battle::Attacks::DamageModifiers
