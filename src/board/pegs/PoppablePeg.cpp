/*
 * Supplies the steps from which a concrete peg builds its contacts, pops and resets. Colliders
 * tell whether a peg stands or is popped, `pegType` holds its role, and the this-hit flags carry
 * what an orb brought to a contact over to the decision to pop. Outside the prediction, battle
 * events drive the critical look and the reset at the end of a turn.
 */
#include "board/pegs/PoppablePeg.h"

#include "battle/flow/BattleController.h"
#include "board/abilities/OrbAdvisers.h"
#include "board/abilities/OrbMarkers.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "run/relics/RelicEffect.h"

using namespace Battle::Pachinko::BallBehaviours;
using Relics::RelicEffect;

namespace {

constexpr float REFRESH_SPLASH_RADIUS = 1.5f;

}  // namespace

void PoppablePeg::Describe(Fields<PoppablePeg>& fields) {
    fields.Base<Peg>()
        .Add("_bombPrefab", &PoppablePeg::_bombPrefab)
        .Add("_endBattleFadeTime", &PoppablePeg::_endBattleFadeTime);
}

void PoppablePeg::OnCreated() {
    Peg::OnCreated();
    // Taken before this class coats the peg, so that removing slime can give the original bounce
    // back.
    if (_collider) _defaultPhysicsMat = _collider->GetMaterial();
}

void PoppablePeg::OnActivated() {
    // Prediction copies ignore battle events, so their state is not changed by them.
    if (IsInPrediction(Object())) return;
    Listen(BattleController::onCriticalHitActivated, &PoppablePeg::ConvertToBonusPeg);
    Listen(BattleController::onCriticalHitDeactivated, &PoppablePeg::ConvertToRegularPeg);
    Listen(BattleController::OnTurnComplete, &PoppablePeg::SoftReset);
}

// Standing and popped

bool PoppablePeg::IsResetAtTurnEnd() const {
    // A dealt crit peg goes back to regular at the end of the turn, unless it is a bonus one or
    // the duplicating relic is owned. Popped pegs are left out below, so they stay popped until
    // something else resets them.
    const bool isSpentCrit =
        pegType == PegType::CRIT && !isBonusSpecialPeg && !RelicOwned(RelicEffect::DUPLICATE_SPECIAL_PEGS);
    return !IsDisabled() && (pegType == PegType::REGULAR || isSpentCrit);
}

void PoppablePeg::SetStanding(bool standing) {
    GetCenterOfPeg();  // remembered while a collider still tells it
    Switch(_collider, standing);
    Switch(_trigger, standing);
    // A peg that takes a special role has to switch this collider on again afterwards.
    Switch(_specialPegCollider, false);
}

void PoppablePeg::SetPoppedColliders(bool on) {
    Switch(_poppedPegTrigger, on);
    Switch(_poppedPegCollider, on);
}

void PoppablePeg::ReturnToRegular() {
    pegType = PegType::REGULAR;
    isBonusSpecialPeg = false;
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->ToggleGuardingSpecialPeg(false);
    CheckPegTextEnabled();
}

void PoppablePeg::FadeTextAway() const {
    if (_pegText && _pegText->IsEnabled()) Tweens::Fade(_pegText, 0, TEXT_FADE_TIME);
}

// Roles

bool PoppablePeg::MayConvertTo(PegType type) const {
    if (pegType == PegType::DESTROYED) return false;
    // The one refused change between living roles is crit over refresh; refresh over crit is
    // allowed.
    if (type != PegType::CRIT || pegType != PegType::RESET) return true;
    Log::Warning("Crit potion is attempting to clobber a reset potion!");
    return false;
}

void PoppablePeg::WarnOfUnsupported(PegType type) {
    Log::Warning("Attempted to turn a peg into an unsupported peg type {}", EnumName(type));
}

Ref<SceneObject> PoppablePeg::MakeBomb() { return Instantiate(_bombPrefab, {.parent = Object()}); }

bool PoppablePeg::BombRelicFires() {
    // The relic is asked only once the peg is known to accept a bomb.
    if (!SupportsPegType(PegType::BOMB) || !RelicFires(RelicEffect::SPAWN_BOMB_ON_PEG_HITS)) return false;
    StartDelayedBombConversion();
    return true;
}

void PoppablePeg::StartRefreshSplash() {
    if (RelicFires(RelicEffect::REFRESH_PEGS_SPLASH)) Run(RefreshSplash());
}

Routine PoppablePeg::RefreshSplash() {
    co_await NextFrame();  // the board refreshes first
    if (RelicFires(RelicEffect::REFRESH_PEGS_SPLASH)) Splash(REFRESH_SPLASH_RADIUS);
}

// What an orb brings to a contact

bool PoppablePeg::TakeSlimeFrom(const PachinkoBall& orb) {
    const auto slimer = orb.Get<Battle::Pachinko::PachinkoPegSlimer>();
    // The cheap refusals come first: an orb without a slimer, then a slime this peg cannot take.
    // The slimer is consulted last.
    if (!slimer || !TakesSlime(slimer->slimeType) || !slimer->ShouldSlimeCurrentPeg(this)) return false;
    ApplySlimeToPeg(slimer->slimeType);
    return true;
}

bool PoppablePeg::TakeHealingSlime() {
    // The relic is not asked for a peg that cannot take healing slime.
    if (!TakesSlime(SlimeType::HealSlime) || !RelicFires(RelicEffect::APPLIES_HEALING_SLIME)) return false;
    ApplySlimeToPeg(SlimeType::HealSlime);
    return true;
}

bool PoppablePeg::TakeShieldFrom(const PachinkoBall& orb) {
    const auto maker = orb.Get<CreateShieldPegsOnPegHits>();
    if (!maker || !maker->ShouldShieldCurrentPeg(this)) return false;
    ApplyShielding(false, false);
    return true;
}

void PoppablePeg::SetColliderMaterial(Ref<PhysicsMaterial> material) const {
    if (_collider) _collider->SetMaterial(material);
}

void PoppablePeg::SetBlockPopping(const PachinkoBall& orb) {
    const auto sparing = orb.Get<DontPopSpecialPegsOnHit>();
    if (!sparing) {
        _blockPoppingFromThisHit = _blockCoinCollectionFromThisHit = false;
        return;
    }
    // Only an orb that spares nothing clears the flags.
    if (sparing->Lists(pegType) || IsSparedForItsCoins(sparing->dontPopPegsWithCoins, sparing->ignorePegsWithCoins)) {
        _blockPoppingFromThisHit = true;
    }
    if (sparing->dontPopPegsWithCoins) _blockCoinCollectionFromThisHit = true;
}

bool PoppablePeg::IsSparedForItsCoins(bool dontPopPegsWithCoins, bool ignorePegsWithCoins) const {
    // Coins spare a peg only while it has no special role; a special peg must be listed by its
    // type instead.
    return (dontPopPegsWithCoins || ignorePegsWithCoins) && !IsSpecialPeg() && NumCoins() > 0;
}

// Runs one shield test per level, and each absorbed test uses up one. Level 3 against a shield
// that can absorb one more hit gives 2. Tests made after the shield is gone absorb nothing and so
// remain in the result.
int PoppablePeg::SpendOnShield(int level) {
    int left = level;
    for (int test = 0; test < level; ++test) {
        if (TestShieldPegsOnActivated()) --left;
    }
    return left;
}

bool PoppablePeg::BreakShieldWith(const PachinkoBall& orb) {
    // Without a shield this is false even for an orb that breaks them, so the caller goes on to
    // activate the peg.
    if (!shielded() || !(orb.Has<BreakPegShieldOnHit>() || orb.Has<DestroyPegsOnHit>())) return false;
    BreakShieldPegImmediately();
    return true;
}
