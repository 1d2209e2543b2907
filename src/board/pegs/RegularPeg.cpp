/*
 * Runs a round peg through its life: an orb's contact may coat it, is then scored, and may pop it;
 * a reset brings it back. `DoPegCollision` filters contacts and prepares the this-hit flags,
 * `ScoreContact` spends shield and multihit levels, and `PegActivated` announces the hit and
 * decides between popping and standing. `pegType`, `slimeType`, `_numBounces` and the colliders
 * are the state that all of these share. Looks are recomputed from that state, and a peg without a
 * renderer skips them.
 */
#include "board/pegs/RegularPeg.h"

#include "battle/flow/BattleController.h"
#include "board/abilities/OrbMarkers.h"
#include "board/abilities/PierceBehavior.h"
#include "board/layouts/PegGridObscurer.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/FlickeringPeg.h"
#include "board/pegs/PegCoinOverlay.h"
#include "board/pegs/PegSlime.h"
#include "board/pegs/PegTraits.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"
#include "run/health/PlayerHealthController.h"
#include "run/relics/RelicEffect.h"

using namespace Battle::Pachinko::BallBehaviours;
using namespace Battle::PegBehaviour;
using Relics::RelicEffect;

namespace {

constexpr float FLAME_DAMAGE = 2;
constexpr float SLIME_HEALING = 1;
constexpr float INVISIBLE_SPECIAL_ALPHA = 0.75f;

constexpr float POP_SWELL = 1.5f;
constexpr float POP_SWELL_TIME = 0.1f;
constexpr float POP_SHRINK = 0.3f;
constexpr float POP_SHRINK_TIME = 0.3f;

}  // namespace

void RegularPeg::Describe(Fields<RegularPeg>& fields) {
    fields.Base<PoppablePeg>()
        .Add("_regularSprite", &RegularPeg::_regularSprite)
        .Add("_previouslyClearedSprite", &RegularPeg::_previouslyClearedSprite)
        .Add("_bonusSprite", &RegularPeg::_bonusSprite)
        .Add("_resetSprite", &RegularPeg::_resetSprite)
        .Add("_critSprite", &RegularPeg::_critSprite)
        .Add("_destroyedSprite", &RegularPeg::_destroyedSprite)
        .Add("_dullSprite", &RegularPeg::_dullSprite)
        .Add("specialPegBlocker", &RegularPeg::specialPegBlocker);
}
REGISTER_TYPE(RegularPeg);

void RegularPeg::OnCreated() {
    PoppablePeg::OnCreated();
    // A prediction copy returns with `_renderer` and `_slimeBehaviour` null, which is why later
    // code checks both before use.
    if (IsInPrediction(Object())) return;
    _renderer = Get<SpriteRenderer>();
    _slimeBehaviour = GetInChildren<RegularPegSlimeBehaviour>(Search::INCLUDE_INACTIVE);
}

void RegularPeg::OnActivated() {
    PoppablePeg::OnActivated();
    // While a pop is running the scale is a passing one, and storing it would make the peg come
    // back at the wrong size.
    if (!_destructionSequence) _initialVector = Object().LocalScale();
    // The sprites of popped and special pegs are kept, since a resting sprite would hide their
    // state.
    if (_renderer && _renderer->sprite != _destroyedSprite && !IsSpecialPeg())
        ShowRestingSprite(BattleController::criticalActive());
}

void RegularPeg::OnFirstRun() {
    if (slimeType != SlimeType::None) ShowSlime();
}

void RegularPeg::OnUpdate() {
    Object().SetRotation(0);
    _revivedPegThisFrame = false;
}

// The main collider is the mark of a popped peg: `SetStanding` switches it, and there is no
// separate flag.
bool RegularPeg::IsDisabled() const { return _collider && !_collider->IsEnabled(); }

float RegularPeg::GetMagnetForce() const { return IsSpecialPeg() ? MAGNET_SPECIAL_PEG_FORCE : MAGNET_REGULAR_FORCE; }

// Contacts

void RegularPeg::OnCollisionBegan(const Collision& collision) {
    // Swallows one collision if the flag was set earlier in the frame, so that a peg revived by a
    // contact is not struck again by the collider that just came on. `OnUpdate` drops the flag if
    // no such collision comes.
    if (!std::exchange(_revivedPegThisFrame, false)) Peg::OnCollisionBegan(collision);
}

void RegularPeg::DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) {
    if (!IsRealOrb(orb) || pegType == PegType::DESTROYED) return;
    // Comes before the ignore test, so even an orb that ignores this peg sets off its flames.
    if (slimeType == SlimeType::FlameOverlay && !_slimedThisHit) BurnOrb();
    if (IsIgnoredBy(*orb)) {
        // Ignored contacts score nothing but still count, so an orb cannot rest on the peg
        // forever. With a force limit of 10 and a count of 0, the ninth such contact pops it.
        if (++_numBounces >= BouncesToForcePop - 1) PopPeg();
        return;
    }
    if (collisionType == CollisionType::COLLIDER && _poppedPegCollider && _poppedPegCollider->IsEnabled())
        _revivedPegThisFrame = true;
    if (BombRelicFires()) return;

    // The order matters: coats and blocks set the flags that `ShouldPopPegOnHit` reads during
    // scoring.
    TakeCoatsFrom(*orb, collisionType);
    SetBlockPopping(*orb);
    ScoreContact(*orb, collisionType);
}

void RegularPeg::BurnOrb() {
    Battle::PlayerHealthController::OnExternalDamageRequested(FLAME_DAMAGE);
    RemoveSlime();
}

bool RegularPeg::IsIgnoredBy(const PachinkoBall& orb) const {
    const auto sparing = orb.Get<DontPopSpecialPegsOnHit>();
    return sparing && sparing->completelyIgnore &&
           (sparing->Lists(pegType) || IsSparedForItsCoins(false, sparing->ignorePegsWithCoins));
}

void RegularPeg::TakeCoatsFrom(const PachinkoBall& orb, CollisionType collisionType) {
    const bool bounced = collisionType == CollisionType::COLLIDER;
    // Trigger contacts never coat, and they clear the flags of the hit before. The relic's healing
    // slime is tried only when the orb left no slime itself.
    _slimedThisHit = bounced && (TakeSlimeFrom(orb) || TakeHealingSlime());
    _shieldedThisHit = bounced && TakeShieldFrom(orb);
}

void RegularPeg::ScoreContact(PachinkoBall& orb, CollisionType collisionType) {
    // Remembered because popping turns the peg regular, while the multihit event needs the role
    // that was struck.
    const PegType typeWhenHit = pegType;
    // The full level counts towards popping, even the part that the shield absorbs on the next
    // line.
    _numBounces += MultihitLevelOf(orb);
    const int replays = SpendOnShield(MultihitLevelOf(orb));
    // Raises the count to the popping limit, so a piercing orb gets past blocks and slimes that
    // would keep the peg standing.
    if (collisionType == CollisionType::TRIGGER && orb.Has<PierceBehavior>()) _numBounces = BouncesToPop;

    const bool brokeShield = BreakShieldWith(orb);
    // Breaking the shield uses up the contact: the peg is neither activated here nor destroyed
    // below.
    if (!brokeShield) PegActivated(true);
    // Asked after the activation, whose handlers may have ended the shot; the orb's further
    // effects are then dropped.
    if (!orb.IsFiring()) return;

    if (replays > 0) OnPegMultihit(typeWhenHit, this, replays);
    if (collisionType == CollisionType::COLLIDER && MeteoriteFires(orb))
        Fling(orb, Object().Position(), BOMB_RELIC_FLING_FORCE);
    if (!brokeShield && orb.Has<DestroyPegsOnHit>()) {
        DestroyPeg();
    } else if (_renderer) {
        CheckForPachinkoBuff(orb);
    }
}

void RegularPeg::PegActivated(bool playAudio) {
    // The shield test must stay last, because it uses up a hit. An inactive or destroyed peg
    // leaves the shield's count alone.
    if (!Object().IsActive() || pegType == PegType::DESTROYED || TestShieldPegsOnActivated()) return;
    const PegType typeWhenHit = pegType;
    _cleared = true;
    ++_numBounces;

    if (typeWhenHit == PegType::RESET) {
        // A struck refresh peg resets itself before the hit is announced, so it is regular by
        // then; the announcement uses the remembered type.
        Reset(BattleController::criticalActive());
        StartRefreshSplash();
    }
    // Slime that this very hit put on does not heal yet; a later hit does.
    if (slimeType == SlimeType::HealSlime && !_slimedThisHit)
        Battle::PlayerHealthController::OnExternalHealRequested(SLIME_HEALING);

    AnnounceHit(typeWhenHit);
    if (playAudio) OnPegAudioRequest(typeWhenHit);
    PlayFeedback();
    if (ShouldPopPegOnHit()) {
        PopPeg();
    } else {
        // A peg that stays up gives its coin through this call, while `PopPeg` collects through
        // `CollectCoins`.
        CollectCoin();
    }
    CheckForRelicBuff();
}

// Popping

bool RegularPeg::ShouldPopPegOnHit() const {
    // These cases win over everything below, so a peg that was just coated survives even a
    // piercing orb.
    if (_slimedThisHit || _shieldedThisHit || PegTypeIndestructible(pegType) || IsDisabled()) return false;
    // Fragile slime or enough bounces override the orb's block, the protecting slime and the
    // relic. With a limit of 5, a count of 4 pops the peg.
    if (FragileFromSlime() || _numBounces >= BouncesToPop - 1) return true;
    return !_blockPoppingFromThisHit && !IndestructibleFromSlime() && !RelicOwned(RelicEffect::UNPOPPABLE_PEGS);
}

void RegularPeg::PopPeg() {
    // The standing colliders go off at once, so the peg is out of play while its animation still
    // runs.
    SetStanding(false);
    ResetShieldOverlay();
    CollectCoins();
    pegType = PegType::REGULAR;

    // Keeps a mirrored peg mirrored: an x scale of -1 swells to -1.5 and shrinks to -0.3.
    const float facing = Math::Sign(Object().LocalScale().x);
    Tweens::Stop(_destructionSequence);
    _destructionSequence = Tweens::Sequence(this)
                               ->Add(Tweens::Scale(Object(), {POP_SWELL * facing, POP_SWELL, 0}, POP_SWELL_TIME))
                               ->Add(Tweens::Scale(Object(), {POP_SHRINK * facing, POP_SHRINK, 0}, POP_SHRINK_TIME))
                               ->Then(this, &RegularPeg::FinishPop);
    RemoveSlime();
}

void RegularPeg::FinishPop() {
    // The peg may have been destroyed during the animation; it then gets no popped colliders or
    // sprite.
    if (pegType == PegType::DESTROYED) return Object().SetLocalScale(1);
    // Waits for the end of the animation, 0.1 plus 0.3 after the pop.
    SetPoppedColliders(true);
    ResetRendererStatus();
    if (_renderer) _renderer->sprite = _destroyedSprite;
}

void RegularPeg::SoftReset() {
    if (IsResetAtTurnEnd()) {
        Reset(false);
    } else {
        // Pegs that keep their role or stay popped still start the next turn with a fresh count.
        ResetHitCount();
    }
}

void RegularPeg::Reset(bool criticalHitActive) {
    if (PegTypeIndestructible(pegType)) return;
    ReturnToRegular();

    if (IndestructibleFromSlime()) {
        // `PopPeg` fades this coat but leaves `slimeType` in place, so the coat can be shown again
        // here.
        if (_slimeBehaviour && !_slimeBehaviour->IsShowing()) ShowSlime();
    } else if (IsDisabled() && slimeType != SlimeType::None) {
        if (const auto flicker = Get<FlickeringPeg>()) flicker->StartFlickerSequence();
    }
    SetStanding(true);
    SetPoppedColliders(false);
    ResetHitCount();
    ResetRendererStatus();
    // `_cleared` is not undone by a reset, so outside a critical hit a peg that was struck before
    // returns with the previously cleared sprite.
    ShowRestingSprite(criticalHitActive);
}

void RegularPeg::RemoveIfCleared() {
    if (pegType == PegType::DESTROYED || !_renderer) return;
    // Pegs that still hold coins or have protecting slime stay visible; the branch below just
    // takes special roles off.
    if (_cleared && !IndestructibleFromSlime() && NumCoins() == 0) {
        // Colliders go off now, since the object itself is disabled only when the fade ends.
        Switch(_collider, false);
        Switch(_specialPegCollider, false);
        if (const auto flicker = Get<FlickeringPeg>()) flicker->StopFlicker();
        Tweens::Fade(_renderer, 0, _endBattleFadeTime)->Then(this, &RegularPeg::Disable);
        FadeTextAway();
        if (PegCoinOverlayInstance) PegCoinOverlayInstance->EndBattleFadeOut(_endBattleFadeTime);
    } else if (pegType != PegType::REGULAR && !PegTypeIndestructible(pegType)) {
        pegType = PegType::REGULAR;
        _renderer->sprite = _regularSprite;
    }
}

// Touches looks and shield only: role, slime type and colliders stay as they were.
void RegularPeg::HidePeg() {
    ResetShieldOverlay();
    if (slimeType != SlimeType::None && _slimeBehaviour) _slimeBehaviour->StartSlimeDestruction();
    Switch(_renderer, false);
    Switch(_pegText, false);
}

// Slime

void RegularPeg::ApplySlimeToPeg(SlimeType slime) {
    if (!TakesSlime(slime)) return;
    // Flames and a shield do not go together, so the shield breaks first.
    if (slime == SlimeType::FlameOverlay) BreakShieldPegImmediately();
    slimeType = slime;
    ShowSlime();
    if (const auto flicker = Get<FlickeringPeg>()) {
        flicker->StopFlicker();
        // Stopping the flicker may leave the peg half faded. With `slimeType` already set, the
        // reset restores its full colour. A popped peg is skipped, as its pop animation may still
        // be running.
        if (!IsDisabled()) ResetRendererStatus();
    }
}

void RegularPeg::ShowSlime() {
    if (!_slimeBehaviour) return;
    _slimeBehaviour->ApplySlime(slimeType);
    SetColliderMaterial(_slimeBehaviour->GetMaterialForSlimeType(slimeType));
}

void RegularPeg::RemoveSlime() {
    if (slimeType == SlimeType::None) return;
    if (_slimeBehaviour) _slimeBehaviour->StartSlimeDestruction();
    // Only the drawn coat goes. The type and bounce stay, so that `Reset` can bring the same slime
    // back.
    if (IndestructibleFromSlime()) return;
    slimeType = SlimeType::None;
    SetColliderMaterial(_defaultPhysicsMat);
}

// Roles

bool RegularPeg::SupportsPegType(PegType type, SlimeType slime) const {
    using enum PegType;
    if (pegType == BOUNCER || pegType == DESTROYED) return false;
    // The order of the enum is the ranking: a new slime must come later than the present one. The
    // same slime twice is refused, since it does not rank above itself.
    if (type == SLIME_ONLY) return slimeType < slime;
    if (pegType == DULL) return type == BOMB;
    switch (type) {
        case REGULAR:
        case DULL: return true;
        case RESET: return !specialPegBlocker;
        case CRIT: return !specialPegBlocker && pegType != RESET;
        // A shielded peg or a refresh peg is never turned into a bomb by callers that ask here
        // first.
        case BOMB: return !shielded() && pegType != RESET;
        default: return false;
    }
}

void RegularPeg::ConvertPegToType(PegType type) {
    using enum PegType;
    if (!_renderer || !MayConvertTo(type)) return;
    if (type != CRIT && type != RESET && type != DULL && type != BOMB) return WarnOfUnsupported(type);

    // Set before the lines below, which ask `IsSpecialPeg` about the new role.
    pegType = type;
    Switch(_pegText, false);
    if (const auto cover = GetInParents<PegGridObscurer>(); cover && IsSpecialPeg()) cover->PegTypeChanged(type);
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->ToggleGuardingSpecialPeg(IsSpecialPeg());

    Switch(_specialPegCollider, IsSpecialPeg());
    if (type == RESET) BreakShieldPegImmediately();
    if (type == BOMB) return BecomeBomb();
    ShowRole();
}

void RegularPeg::ShowRole() {
    if (pegType == PegType::DULL) {
        ShowRestingSprite(false);
    } else {
        _renderer->sprite = pegType == PegType::CRIT ? _critSprite : _resetSprite;
    }
    // The flicker drives the alpha itself, so it is left alone. A hidden peg shows at 0.75 while
    // special and goes back to 0 otherwise.
    if (Has<FlickeringPeg>()) return;
    if (Has<InvisibleOnAwake>()) {
        _renderer->SetAlpha(IsSpecialPeg() ? INVISIBLE_SPECIAL_ALPHA : 0);
    } else if (IsSpecialPeg()) {
        _renderer->SetAlpha(1);
    }
}

void RegularPeg::BecomeBomb() {
    const auto bomb = MakeBomb();
    // The bomb is announced and handed to the cover before this peg is destroyed, so the cover
    // already points at its successor.
    OnPegAdded(bomb);
    if (const auto cover = GetInParents<PegGridObscurer>()) {
        cover->assignedPeg = bomb->Get<Peg>();
        cover->PegTypeChanged(PegType::BOMB);
    }
    DestroyPeg();
}

// Looks

void RegularPeg::ConvertToBonusPeg() {
    // Popped and special pegs keep their sprites through a critical hit; `Reset` picks the right
    // look when they return.
    if (pegType == PegType::REGULAR && !IsDisabled()) ShowRestingSprite(true);
}

void RegularPeg::ConvertToRegularPeg() {
    if (pegType == PegType::REGULAR && !IsDisabled()) ShowRestingSprite(false);
}

void RegularPeg::ShowRestingSprite(bool criticalHitActive) {
    if (!_renderer) return;
    // Dullness wins over the critical look, but a peg without a dull sprite falls through to the
    // other cases.
    if (pegType == PegType::DULL && _dullSprite) {
        _renderer->sprite = _dullSprite;
    } else if (criticalHitActive) {
        _renderer->sprite = _bonusSprite;
    } else {
        _renderer->sprite = _cleared ? _previouslyClearedSprite : _regularSprite;
    }
}

void RegularPeg::ResetRendererStatus() {
    // A running pop would go on changing the scale that the next line restores.
    Tweens::Stop(_destructionSequence);
    Object().SetLocalScale(_initialVector);
    // A bare flickering peg keeps its present colour; under slime the flicker is stopped, so the
    // colour is set here.
    const bool flickers = Has<FlickeringPeg>() && slimeType == SlimeType::None;
    if (_renderer && !flickers) _renderer->color = Color::WHITE.WithAlpha(Has<InvisibleOnAwake>() ? 0 : 1);
}
