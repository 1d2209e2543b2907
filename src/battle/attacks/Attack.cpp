/*
 * Holds what orbs share whatever way their damage travels: set-up, texts, identity and the helpers
 * with which a hit is closed. `Initialize` stores the battle's managers in `_context`, which the
 * damage formula and the helpers read later. A delivery strikes an enemy, passes it to
 * `FinishHit`, and finally reports `AttackAnimationEnded`; the attack manager keeps the attack
 * open until that report and the awaited enemies are both in.
 */
#include "battle/attacks/Attack.h"

#include "battle/attacks/AttackHooks.h"
#include "battle/attacks/AttackManager.h"
#include "battle/attacks/SelfDamage.h"
#include "battle/enemies/Enemy.h"
#include "board/orbs/OrbParameters.h"
#include "board/pegs/PegManager.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/storage/Identifier.h"
#include "run/relics/RelicManager.h"

namespace Battle::Attacks {

namespace {
// A level 3 orb costs 10 * 2 = 20 more; level 1 and anything below adds 0.
constexpr int COST_PER_LEVEL = 10;
constexpr int RELIC_BLIND = 4;
constexpr float PAUSE_BEFORE_END = 1;
}  // namespace

void Attack::Describe(Fields<Attack>& fields) {
    fields.Add("targetingType", &Attack::targetingType)
        .Add("NextLevelPrefab", &Attack::NextLevelPrefab)
        .Add("locNameString", &Attack::locNameString)
        .Add("locDescStrings", &Attack::locDescStrings)
        .Add("AttackLabelOverride", &Attack::AttackLabelOverride)
        .Add("NubbinAttackAnimationTrigger", &Attack::NubbinAttackAnimationTrigger)
        .Add("Level", &Attack::Level)
        .Add("DamagePerPeg", &Attack::DamagePerPeg)
        .Add("CritDamagePerPeg", &Attack::CritDamagePerPeg)
        .Add("ExhaustOnFire", &Attack::ExhaustOnFire)
        .Add("DestroyOnFire", &Attack::DestroyOnFire)
        .Add("id", &Attack::id);
}
REGISTER_TYPE(Attack);
REGISTER_TYPE(EmptyAction);

// The context has to be stored first, because `UpdateBoardDetails` finds the pegs through it.
// `SoftInit` then writes the same three managers again, but being virtual it also runs a
// subclass's own set-up.
void Attack::Initialize(Vec2 playerPosition, const AttackContext& context) {
    _playerPosition = playerPosition;
    _context = context;
    UpdateBoardDetails();
    SoftInit(context.deckManager, context.relicManager, context.dedoruzurManager);
}

void Attack::SoftInit(Ref<DeckManager> deckManager, Ref<Relics::RelicManager> relicManager,
                      Ref<Dedoruzur::DedoruzurManager> dedoruzurManager) {
    _context.deckManager = deckManager;
    _context.relicManager = relicManager;
    _context.dedoruzurManager = dedoruzurManager;
}

void Attack::UpdateBoardDetails() {
    // Without a board the count keeps its last value, 0 on a new orb.
    if (!_context.attackManager || !_context.attackManager->pegManager()) return;
    _critPegsOnBoardAtShotStart = _context.attackManager->pegManager()->CountSpecialPegsOnBoard(Peg::PegType::CRIT);
}

// Texts

void Attack::CalcLoc() {
    // Blanking has to come first, since the description takes its numbers from the orb's
    // parameters.
    ClearBattleParameters();
    locName = Name();
    locDescription = Description();
}

std::string Attack::Name() const { return Strings::Translate("Orbs/" + locNameString + "_name"); }

std::string Attack::LockedName() const { return Strings::Translate("Orbs/" + locNameString + "_desc_locked"); }

std::string Attack::Description() const { return DescriptionIn(Strings::CurrentLanguage()); }

std::string Attack::EnglishDescription() const { return DescriptionIn(Strings::ENGLISH); }

std::string Attack::DescriptionIn(std::string_view language) const {
    std::string lines;
    for (const std::string& key : locDescStrings) {
        lines += fmt::format("<sprite name=\"BULLET\"><indent=8%>{}</indent>\n",
                             Strings::TranslateInto(language, "Orbs/" + key, TextParameters::Of(Object())));
    }
    return lines;
}

std::string Attack::GetNameWithLevel() const {
    // Level 0 and the default of -1 mean that there is no level to show.
    if (Level <= 0) return Name();
    return fmt::format("{} ({})", Name(),
                       Strings::Translate("Orbs/level_short", {{"ORB_LEVEL", std::to_string(Level)}}));
}

// Level 3 gives "III". The clamp matters because a negative level would turn into a huge unsigned
// length.
std::string Attack::LevelAsRomanNumeral() const { return std::string(std::max(Level, 0), 'I'); }

void Attack::ShowBonus(std::string_view parameter, int bonus) {
    // A bonus of 0 or less writes an empty text, which also wipes a number shown earlier.
    SetOrbParameter(*this, parameter, bonus > 0 ? fmt::format("(<style=dmg_bonus>+{}</style>)", bonus) : "");
}

// Identity

int Attack::PostBattleAddLevelCostMod() const { return COST_PER_LEVEL * std::max(Level - 1, 0); }

void Attack::SetId() { id = locNameString + std::to_string(Level) + NewIdentifier(); }

bool Attack::IsEquivalent(Ref<SceneObject> orbA, Ref<SceneObject> orbB) {
    if (!orbA || !orbB) return false;
    const auto a = orbA->Get<Attack>();
    const auto b = orbB->Get<Attack>();
    if (!a || !b || a->Level != b->Level || a->Name() != b->Name()) return false;

    const auto costA = orbA->Get<AttackDamagesSelf>();
    const auto costB = orbB->Get<AttackDamagesSelf>();
    // Self-damage tells two orbs apart only when both have the component.
    return !costA || !costB || costA->selfDamage == costB->selfDamage;
}

// Delivery

void Attack::Fire(Ref<Enemies::Enemy>, const ShotTally&) {
    Log::Error("Attack::Fire(): Called base class method instead of final implementation");
    OnAttackWhiff();
}

// Nothing is in flight and no enemy was hit, so the attack can close at once.
void EmptyAction::Fire(Ref<Enemies::Enemy>, const ShotTally&) { _context.attackManager->AttackAnimationEnded(); }

bool Attack::Owns(Relics::RelicEffect effect) const {
    // An orb without a relic manager owns no relic, so callers need no check of their own.
    return _context.relicManager && _context.relicManager->RelicEffectActive(effect);
}

std::vector<StatusEffects::StatusEffect> Attack::GetStatusEffects() const {
    if (!Owns(Relics::RelicEffect::ATTACKS_DEAL_BLIND)) return {};
    return {{StatusEffects::StatusEffectType::Blind, RELIC_BLIND}};
}

void Attack::AffectEnemy(Ref<Enemies::Enemy> enemy) const {
    for (const auto& behaviour : Object().GetAll<AttackBehaviours::IAffectEnemyOnHit>()) {
        behaviour->AffectEnemy(enemy, _context.relicManager);
    }
}

void Attack::FinishHit(Ref<Enemies::Enemy> enemy) const {
    for (const auto& effect : GetStatusEffects()) enemy->ApplyStatusEffect(effect, true);
    // This has to run before the delivery reports `AttackAnimationEnded`; with no enemy on the
    // waiting list, that report would close the attack while the enemy is still reacting.
    _context.attackManager->WaitForEnemyDamageAnimationToEnd(enemy);
}

Routine Attack::EndAfterPause() {
    co_await Seconds(PAUSE_BEFORE_END);
    _context.attackManager->AttackAnimationEnded();
}

}  // namespace Battle::Attacks
