/*
 * Carries what every kind of peg shares, and leaves the handling of a contact and of an activation
 * to the subclasses. A physics touch goes on to DoPegCollision unless it merely continues a
 * contact that was kept when the peg came back up under the orb. Coins, shield and buff text sit
 * on separate objects under OverlayHolder, made when first needed and then switched on and off
 * rather than rebuilt. Coins hide the buff text, so a change to either has to end in
 * CheckPegTextEnabled.
 */
#include "board/pegs/Peg.h"

#include "battle/flow/BattleController.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/abilities/OrbMarkers.h"
#include "board/layouts/PegGridObscurer.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"
#include "board/pegs/PegShieldOverlay.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/FeedbackPlayer.h"
#include "platform/text/Text.h"
#include "run/relics/RelicManager.h"

using namespace Battle::PegBehaviour;
using Relics::RelicEffect;

namespace {

constexpr int MOST_COINS = 9;
constexpr int BULWARK_FOR_A_NEW_SHIELD = 5;
constexpr float DESTROYED_COINS_FADE_TIME = 0.65f;
/// The solver holds what lies on a shape within this much of it.
constexpr float CONTACT_SKIN = 0.01f;

}  // namespace

void Peg::Describe(Fields<Peg>& fields) {
    fields.Add("pegType", &Peg::pegType)
        .Add("slimeType", &Peg::slimeType)
        .Add("relicManager", &Peg::relicManager)
        .Add("DamageMultiplier", &Peg::DamageMultiplier)
        .Add("buffAmount", &Peg::buffAmount)
        .Add("BouncesToPop", &Peg::BouncesToPop)
        .Add("pegTextPrefab", &Peg::pegTextPrefab)
        .Add("pegShieldOverlayPrefab", &Peg::pegShieldOverlayPrefab)
        .Add("PegShieldOverlayInstance", &Peg::PegShieldOverlayInstance)
        .Add("_shielded", &Peg::_shielded)
        .Add("pegCoinOverlayPrefab", &Peg::pegCoinOverlayPrefab)
        .Add("_collider", &Peg::_collider)
        .Add("_trigger", &Peg::_trigger)
        .Add("_poppedPegTrigger", &Peg::_poppedPegTrigger)
        .Add("_poppedPegCollider", &Peg::_poppedPegCollider)
        .Add("_specialPegCollider", &Peg::_specialPegCollider);
}

bool Peg::PegTypeIndestructible(PegType type) {
    return type == PegType::DULL || type == PegType::DESTROYED || type == PegType::BOUNCER;
}

bool Peg::SlimeTypeIsPersistent(SlimeType slime) {
    return slime == SlimeType::BouncySlime || slime == SlimeType::HealSlime;
}

// An overlay that is already among the children means that the peg starts with a shield. It is
// applied as a startup shield, so no relic rewards it, and the prediction's copy skips this
// altogether.
void Peg::OnCreated() {
    if (IsInPrediction(Object())) return;
    PegShieldOverlayInstance = GetInChildren<PegShieldOverlay>();
    if (PegShieldOverlayInstance) ApplyShielding(false, true);
}

// Contacts

void Peg::OnCollisionBegan(const Collision& collision) {
    // A moving peg has a body, and so hears its children too; those report through their activators.
    if (&collision.own.Object() != &Object()) return;
    const auto orb = collision.other.Get<PachinkoBall>();
    if (orb && KeepsContactWith(*orb)) return;
    DoPegCollision(orb, CollisionType::COLLIDER);
}

// Holds one entry per orb. When the same orb puts the peg back up again, its older routine is
// stopped first, or it could end the renewed contact too early.
void Peg::KeepContactWith(Ref<PachinkoBall> orb) {
    std::erase_if(_keptContacts, [](const KeptContact& kept) { return !kept.orb; });  // of shots gone by
    auto kept = std::ranges::find(_keptContacts, orb, &KeptContact::orb);
    if (kept == _keptContacts.end()) {
        // Inserting at the end may move the whole list, so the iterator is taken anew from the
        // result.
        kept = _keptContacts.insert(kept, {.orb = orb});
    } else {
        Stop(kept->lapse);
    }
    // The routine waits a step before it can erase anything, so the entry still stands where
    // `kept` points.
    kept->lapse = Run(LetKeptContactLapse(orb));
}

bool Peg::KeepsContactWith(const PachinkoBall& orb) const {
    return std::ranges::any_of(_keptContacts, [&](const KeptContact& kept) { return kept.orb.Get() == &orb; });
}

void Peg::NoteBackUpInPlace() { _backUpInStep = Time::StepCount(); }

// Noted in step 10, this holds in steps 10 and 11 and fails from step 12 on.
bool Peg::IsComingBackUp() const { return _backUpInStep && *_backUpInStep + 1 >= Time::StepCount(); }

bool Peg::IsTouchedBy(const PachinkoBall& orb) const {
    for (const auto& part : orb.Object().GetAllInChildren<CircleCollider>()) {
        // Triggers and parts that are switched off cannot rest on anything, so only solid, active
        // parts count.
        if (part->IsTrigger() || !part->IsActiveAndEnabled()) continue;
        const Bounds bounds = part->GetBounds();
        // The circle is half as wide as the part's bounds plus the skin: a part 0.4 wide searches
        // within 0.21 of its centre.
        for (const auto& other : PhysicsWorld::Main().InCircle(bounds.Center(), bounds.Size().x / 2 + CONTACT_SKIN)) {
            // Looking up through the parents lets a child collider count as its peg, and the layer
            // test leaves out shapes that the orb would pass through.
            if (!other->IsTrigger() && PhysicsWorld::LayersMeet(part->Object().Layer(), other->Object().Layer()) &&
                other->GetInParents<Peg>().Get() == this)
                return true;
        }
    }
    return false;
}

// The contact lasts while the orb lies on the peg, whatever touches the physics ends and begins meanwhile: a peg that
// moves is moved before the physics looks for touches, and may stand clear of the orb at that moment, though the orb
// lay on it before and lies on it again once it has moved in its turn.
Routine Peg::LetKeptContactLapse(Ref<PachinkoBall> orb) {
    // The wait comes before the first test because the physics begins its new touch only in the
    // next step. An orb that has vanished in the meantime ends the loop too.
    do {
        co_await NextPhysicsStep();
    } while (orb && IsTouchedBy(*orb));
    std::erase_if(_keptContacts, [&](const KeptContact& kept) { return kept.orb == orb; });
}

bool Peg::IsRealOrb(Ref<PachinkoBall> orb) { return orb && !orb->IsDummy; }

// An orb without the component, or with a negative level, counts as level 0.
int Peg::MultihitLevelOf(const PachinkoBall& orb) {
    const auto multihit = orb.Get<Battle::Pachinko::Multihit>();
    return multihit ? std::max(multihit->multihitLevel, 0) : 0;
}

// Pushes the orb straight away from `from`. The direction is brought to length one, so the
// distance does not change the strength.
void Peg::Fling(PachinkoBall& orb, Vec2 from, float force) {
    orb.Get<Body>()->AddForce(Math::Unit(Vec2(orb.Object().Position()) - from) * force);
}

bool Peg::RelicOwned(RelicEffect effect) const { return relicManager && relicManager->RelicEffectActive(effect); }
// Unlike RelicOwned, this attempts to use the relic. Callers therefore put it last in their
// conditions, so that it is reached only when the rest already holds.
bool Peg::RelicFires(RelicEffect effect) const { return relicManager && relicManager->AttemptUseRelic(effect); }

bool Peg::MeteoriteFires(const PachinkoBall& orb) const {
    return RelicFires(RelicEffect::LEGACY_METEORITE) ||
           (orb.meteoriteEnabled() && RelicFires(RelicEffect::BOMB_FORCE_ALWAYS));
}

// The type is passed in rather than read from the peg, whose role may have changed by now.
// PegManager picks the list to update by this type.
void Peg::AnnounceHit(PegType type) {
    OnPegHit(type, this);
    OnPegActivated(type, this);
}

void Peg::PlayFeedback() const {
    if (const auto feedback = Get<FeedbackPlayer>()) feedback->Play();
}

// Skips this peg, pegs that are down and pegs under a closed cover. Each remaining one runs its
// own full activation, without sound.
void Peg::Splash(float radius) {
    for (const auto& collider : PhysicsWorld::Main().InCircle(GetCenterOfPeg(), radius)) {
        const auto peg = collider->Get<Peg>();
        if (peg && peg != this && !peg->IsDisabled() && peg->IsUncovered()) peg->PegActivated(false);
    }
}

// State

void Peg::Switch(Ref<Component> part, bool on) {
    if (part) part->SetEnabled(on);
}

bool Peg::IsUncovered() const {
    const auto cover = GetInParents<PegGridObscurer>();
    return !cover || cover->isRevealed();
}

// Takes the first collider that is on, in the listed order, and remembers its centre. With none
// on, the last known centre is returned, or the object's position if none was ever known. The
// depth comes from the object, since the colliders give only a flat point.
Vec3 Peg::GetCenterOfPeg() {
    for (const auto& collider : {_collider, _trigger, _poppedPegCollider, _specialPegCollider}) {
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        _position = Vec3(collider->GetBounds().Center(), Object().Position().z);
        break;
    }
    if (!_position) _position = Object().Position();
    return *_position;
}

void Peg::DestroyPeg() {
    GetCenterOfPeg();  // remembered while a collider still tells it
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->EndBattleFadeOut(DESTROYED_COINS_FADE_TIME);
    // This role makes PegManager::ResetPeg leave the peg down at a board refresh.
    pegType = PegType::DESTROYED;
    for (const auto& collider : {_collider, _trigger, _poppedPegCollider, _poppedPegTrigger, _specialPegCollider})
        Switch(collider, false);
    HidePeg();
}

void Peg::StartDelayedBombConversion() { Run(WaitAndConvertToBomb()); }

Routine Peg::WaitAndConvertToBomb() {
    co_await NextFrame();
    ConvertPegToType(PegType::BOMB);
}

// Buffs

void Peg::UpdateBuff(int buffMod) {
    buffAmount += buffMod;
    CheckPegTextEnabled();
}

void Peg::CheckForPachinkoBuff(const PachinkoBall& orb) {
    const auto buff = orb.Get<Battle::Pachinko::BallBehaviours::PachinkoBuff>();
    UpdateBuff(buff ? buff->buffAmount : 0);
}

void Peg::CheckForRelicBuff() {
    UpdateBuff(RelicFires(RelicEffect::ALL_ORBS_BUFF) ? Relics::RelicManager::ALL_ORBS_BUFF_AMOUNT : 0);
}

// The text is created only once there is something to show, but an existing one gets the new
// number even while hidden. A peg with buff 3 and one coin shows no text; when the coin is gone,
// the next call shows 3.
void Peg::CheckPegTextEnabled() {
    const bool isNavigating = BattleController::CurrentBattleState == BattleController::BattleState::NAVIGATION;
    const bool shows =
        buffAmount != 0 && !IsSpecialPeg() && NumCoins() == 0 && !isNavigating && pegType != PegType::DESTROYED;
    if (shows) InitPegText();
    if (!_pegText) return;
    _pegText->SetText(std::to_string(buffAmount));
    _pegText->SetEnabled(shows);
}

void Peg::InitPegText() {
    if (!_pegText && pegTextPrefab)
        _pegText = Instantiate(pegTextPrefab, {.parent = OverlayHolder()})->GetInChildren<Text>();
}

// Coins

bool Peg::AddCoin() {
    // The type tests come before InitCoinPrefab so that bombs and bouncers never get an overlay. A
    // peg that already holds nine coins refuses the tenth.
    if (pegType == PegType::BOMB || pegType == PegType::BOUNCER || !InitCoinPrefab() || NumCoins() >= MOST_COINS)
        return false;
    PegCoinOverlayInstance->AddCoins(1);
    PegCoinOverlayInstance->ToggleGuardingSpecialPeg(IsSpecialPeg());
    return true;
}

bool Peg::InitCoinPrefab() {
    if (!pegCoinOverlayPrefab) return false;
    if (!PegCoinOverlayInstance) {
        PegCoinOverlayInstance = Instantiate(pegCoinOverlayPrefab, {.parent = OverlayHolder()})->Get<PegCoinOverlay>();
    }
    // The overlay switches itself off when its last coin is paid, so a reused one must be woken
    // before it takes coins.
    PegCoinOverlayInstance->Object().SetActive(true);
    return true;
}

int Peg::NumCoins() const { return PegCoinOverlayInstance ? PegCoinOverlayInstance->NumCoins() : 0; }

// The block for the current hit holds back only this single coin; CollectCoins pays the whole
// stack regardless.
void Peg::CollectCoin() {
    if (PegCoinOverlayInstance && !_blockCoinCollectionFromThisHit) PegCoinOverlayInstance->CollectCoin();
}

void Peg::CollectCoins() {
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->CollectCoins();
}

void Peg::UpdateOverlayAlpha(float alpha) {
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->UpdateAlpha(alpha);
    if (PegShieldOverlayInstance) PegShieldOverlayInstance->UpdateAlpha(alpha);
}

// Shields

bool Peg::SupportsShielding() const { return pegType == PegType::REGULAR && !IsDisabled() && !_shielded; }

// A second shield on a shielded peg does nothing, and a peg with neither an overlay nor a template
// for one stays bare. Callers that need to know must ask `shielded` afterwards.
void Peg::ApplyShielding(bool claimed, bool startupShield) {
    if (_shielded) return;
    InitShieldPrefab();
    if (!PegShieldOverlayInstance) return;
    _shielded = true;
    // The overlay may have served an earlier shield, so its count starts again.
    PegShieldOverlayInstance->hitCount = 0;
    PegShieldOverlayInstance->isClaimed = claimed;
    PegShieldOverlayInstance->UpdateVisuals();

    // The startup test comes first, so that a shield from the board's setup does not use the
    // relic.
    if (startupShield || !RelicFires(RelicEffect::ADD_BULWARK_WHEN_SHIELD_PEG_CREATED)) return;
    using namespace Battle::StatusEffects;
    PlayerStatusEffectController::OnStatusEffectsAdded({{StatusEffectType::Bulwark, BULWARK_FOR_A_NEW_SHIELD}});
}

void Peg::InitShieldPrefab() {
    if (!PegShieldOverlayInstance && pegShieldOverlayPrefab) {
        PegShieldOverlayInstance =
            Instantiate(pegShieldOverlayPrefab, {.parent = OverlayHolder()})->Get<PegShieldOverlay>();
    }
    if (PegShieldOverlayInstance) PegShieldOverlayInstance->Object().SetActive(true);
}

// ApplyShielding sets `_shielded` only once an overlay exists, which is why the overlay is used
// here without a test.
bool Peg::ShieldTakesNextHit() const { return _shielded && PegShieldOverlayInstance->TakesNextHit(); }

// The overlay decides whether the shield survives, and its answer becomes the peg's state. Without
// a shield the result is false and the activation goes through.
bool Peg::TestShieldPegsOnActivated() {
    if (_shielded) _shielded = PegShieldOverlayInstance->TestShieldedOnActivated();
    return _shielded;
}

void Peg::BreakShieldPegImmediately() {
    _shielded = false;
    if (PegShieldOverlayInstance) PegShieldOverlayInstance->BreakShieldPegImmediately();
}

// Takes the shield off without breaking it. The overlay is kept switched off, and InitShieldPrefab
// wakes it for the next shield.
void Peg::ResetShieldOverlay() {
    if (!PegShieldOverlayInstance) return;
    PegShieldOverlayInstance->hitCount = 0;
    PegShieldOverlayInstance->Object().SetActive(false);
    _shielded = false;
}
