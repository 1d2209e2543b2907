/*
 * Takes a rail piece through its life: touched, popped but solid, switched off and brought back.
 * DoPegCollision first notes what slime, shield and orb do to this hit, then ScoreFirstHit calls
 * PegActivated, which pops the piece through MarkHit. While _beingHit is set, OnUpdate adds up
 * contact time and at the limit switches the piece off through SetActiveStatus. Reset, SoftReset
 * and HardReset bring it back, and ShowRole makes sprite, material and extra collider follow
 * pegType.
 */
#include "board/pegs/LongPeg.h"

#include "battle/flow/BattleController.h"
#include "board/abilities/OrbMarkers.h"
#include "board/abilities/PierceBehavior.h"
#include "board/abilities/PoppedPegAbilities.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"
#include "board/pegs/PegSlime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Identifier.h"
#include "platform/tween/Tweens.h"
#include "run/relics/RelicEffect.h"

using namespace Battle::Pachinko::BallBehaviours;
using Relics::RelicEffect;

namespace {

constexpr float MAGNET_LONG_FORCE = 0.9f;
/// Further seconds of contact that a peg bears while it resists popping.
constexpr float RESISTING_TIME = 0.5f;
constexpr float ROLE_FADE_TIME = 0.05f;

}  // namespace

void LongPeg::LongPegColors::Describe(Fields<LongPegColors>& fields) {
    fields.Add("Regular", &LongPegColors::Regular)
        .Add("Bonus", &LongPegColors::Bonus)
        .Add("Hit", &LongPegColors::Hit)
        .Add("Cleared", &LongPegColors::Cleared);
}

void LongPeg::Describe(Fields<LongPeg>& fields) {
    fields.Base<PoppablePeg>()
        .Add("id", &LongPeg::id)
        .Add("TimeToDisappear", &LongPeg::TimeToDisappear)
        .Add("_bombRelicFlingForce", &LongPeg::_bombRelicFlingForce)
        .Add("_maxNumBouncesCleared", &LongPeg::_maxNumBouncesCleared);
}
REGISTER_TYPE(LongPeg);

void LongPeg::Initialize(float timeToDisappear, const LongPegColors& colors, Ref<Sprite> resetSprite,
                         Ref<Sprite> critSprite) {
    // Paint does nothing without a renderer, so the parts are looked up first.
    FindParts();
    TimeToDisappear = timeToDisappear;
    _colors = colors;
    _resetSprite = resetSprite;
    _critSprite = critSprite;
    Paint(_colors.Regular);
}

void LongPeg::SetMaterials(Ref<Material> active, Ref<Material> refresh, Ref<Material> crit, Ref<Material> destroyed) {
    FindParts();
    _activeMaterial = active;
    _refreshMaterial = refresh;
    _critMaterial = crit;
    _destroyedMaterial = destroyed;
    ShowMaterialOfRole();
}

void LongPeg::FindParts() {
    _renderer = Get<MeshRenderer>();
    _slimeBehaviour = GetInChildren<Battle::PegBehaviour::LongPegSlimeBehaviour>(Search::INCLUDE_INACTIVE);
    // RemoveSlime puts this material back, so FindParts has to run while no slime is on the peg;
    // otherwise the slime's material would be kept as the default.
    if (_collider) _defaultPhysicsMat = _collider->GetMaterial();
}

void LongPeg::GenerateId() { id = NewIdentifier(); }

void LongPeg::OnCreated() {
    PoppablePeg::OnCreated();
    if (!IsInPrediction(Object())) FindParts();
}

void LongPeg::OnActivated() {
    if (pegType != PegType::DESTROYED) {
        _hit = _beingHit = false;
        ResetHitCount();
        pegType = PegType::REGULAR;
    }
    PoppablePeg::OnActivated();
}

// Asking uses up the skip: after a hit by a reviving orb the first call returns false, and the
// next one depends on the slime alone.
bool LongPeg::IsDelayedDeath() { return !std::exchange(_skipDelayedDeath, false) && !IndestructibleFromSlime(); }

float LongPeg::GetMagnetForce() const { return IsSpecialPeg() ? MAGNET_SPECIAL_PEG_FORCE : MAGNET_LONG_FORCE; }

// Contacts

void LongPeg::DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) {
    if (!IsRealOrb(orb) || pegType == PegType::DESTROYED) return;
    CheckAndApplySlime(*orb);
    // These flags are set before the hit is scored because ShouldPopPegOnHit reads them.
    _shieldedThisHit = TakeShieldFrom(*orb);
    SetBlockPopping(*orb);
    // A piercing orb fills the bounce count at once, so resistance by bounces neither stops the
    // pop nor lengthens the contact time.
    if (collisionType == CollisionType::TRIGGER && orb->Has<PierceBehavior>()) _numBounces = BouncesToPop;

    // Kept from before the hit, because scoring may set _hit and the popping contact must still
    // reach the buff check at the end.
    const bool wasHit = _hit;
    // _beingHit stays set until the orb leaves, so further calls during one touch don't score
    // again.
    if (!std::exchange(_beingHit, true)) {
        bool brokeShield = false;
        if (!wasHit) {
            brokeShield = ScoreFirstHit(*orb);
        } else if (++_numBouncesCleared >= _maxNumBouncesCleared) {
            // The popping touch isn't counted: with a limit of 5, the fifth new touch after it
            // switches the piece off.
            SetActiveStatus(false);
        }
        // A shield that broke has absorbed the contact, so the piece survives even an orb that
        // destroys pegs.
        if (!brokeShield && orb->Has<DestroyPegsOnHit>()) return DestroyPeg();
    }
    if (!wasHit) CheckForPachinkoBuff(*orb);
}

void LongPeg::CheckAndApplySlime(const PachinkoBall& orb) {
    if (!BombRelicFires()) _slimedThisHit = (!_hit && TakeSlimeFrom(orb)) || TakeHealingSlime();
}

bool LongPeg::IsSparedForItsCoins(bool, bool ignorePegsWithCoins) const {
    // The base gets false whatever the caller passes first, so only the second flag has a say
    // here.
    return PoppablePeg::IsSparedForItsCoins(false, ignorePegsWithCoins);
}

bool LongPeg::ScoreFirstHit(PachinkoBall& orb) {
    const bool revives = orb.Has<ResetPegOnCollision>();
    if (revives) _skipDelayedDeath = true;
    // PegActivated turns a RESET peg into a REGULAR one, so the type is saved for the multihit to
    // report.
    const PegType typeWhenHit = pegType;
    const int replays = SpendOnShield(MultihitLevelOf(orb));

    const bool brokeShield = BreakShieldWith(orb);
    if (!brokeShield && !_blockPoppingFromThisHit) PegActivated(true);
    // The hit is scored and then undone. HardReset clears _hit, and with _beingHit off no contact
    // time adds up, so the next collision can score again.
    if (revives) {
        _beingHit = false;
        HardReset();
    }
    if (replays > 0) OnPegMultihit(typeWhenHit, this, replays);

    // At most one fling happens. This one pushes from the object's position, the other from the
    // centre of the piece.
    if (RelicFires(RelicEffect::LEGACY_METEORITE)) {
        Fling(orb, Object().Position(), _bombRelicFlingForce);
    } else if (orb.meteoriteEnabled() && RelicFires(RelicEffect::BOMB_FORCE_ALWAYS)) {
        Fling(orb, GetCenterOfPeg(), _bombRelicFlingForce);
    }
    return brokeShield;
}

void LongPeg::OnCollisionEnded(const Collision& collision) {
    if (collision.other.Has<PachinkoBall>()) _beingHit = false;
}

void LongPeg::OnUpdate() {
    if (!_beingHit) return;
    const bool resists =
        (RelicOwned(RelicEffect::UNPOPPABLE_PEGS) || _blockPoppingFromThisHit) && _numBounces < BouncesToPop;
    // Time adds up over separate touches. With a limit of 0.5, a touch of 0.3 seconds and a later
    // one of just over 0.2 switch the piece off; while it resists, the limit is 1.0.
    _timeHit += Time::Delta();
    if (_timeHit <= TimeToDisappear + (resists ? RESISTING_TIME : 0)) return;
    SetActiveStatus(false);
    _beingHit = false;
    _timeHit = 0;
}

void LongPeg::PegActivated(bool playAudio) {
    // A popped piece ignores further activations until _hit is cleared.
    if (_hit || pegType == PegType::DESTROYED || TestShieldPegsOnActivated()) return;
    ++_numBounces;
    if (playAudio) OnPegAudioRequest(pegType);
    AnnounceHit(pegType);
    // The hit has been announced as RESET by now. The role is then spent, so a later hit doesn't
    // start another refresh.
    if (pegType == PegType::RESET) {
        StartRefreshSplash();
        pegType = PegType::REGULAR;
        ShowRole();
    }
    if (!_renderer) return;

    CollectCoin();
    if (ShouldPopPegOnHit()) {
        MarkHit();
    } else if (_slimedThisHit || _shieldedThisHit) {
        // Slime or shield took the hit in place of the pop, so the piece goes back to standing
        // with its contact timer at 0.
        Reset(BattleController::criticalActive());
        SetActiveStatus(true);
    }
    CheckForRelicBuff();
}

bool LongPeg::ShouldPopPegOnHit() const {
    // A blocked, slimed or shielded hit beats everything, even fragile slime. Otherwise fragile
    // slime beats resistance, and a resisting peg pops once it has enough bounces. PegActivated
    // counts the current hit first, so with BouncesToPop at 2 the second hit pops it.
    if (_blockPoppingFromThisHit || _slimedThisHit || _shieldedThisHit) return false;
    const bool resists = RelicOwned(RelicEffect::UNPOPPABLE_PEGS) || IndestructibleFromSlime();
    return FragileFromSlime() || !resists || _numBounces >= BouncesToPop;
}

void LongPeg::MarkHit() {
    // The two flags part later: SetActiveStatus drops _hit, while _cleared stays for RestingColor
    // and RemoveIfCleared. The collider isn't touched here.
    _cleared = _hit = true;
    ResetShieldOverlay();
    pegType = PegType::REGULAR;
    _renderer->material = _poppedPegTrigger && _poppedPegTrigger->IsEnabled() ? _destroyedMaterial : _activeMaterial;
    Paint(_colors.Hit);
    SetSpriteCentered(nullptr);
    RemoveSlime();
}

// On and off

void LongPeg::SetActiveStatus(bool active) {
    if (pegType == PegType::DESTROYED) return;
    SetStanding(active);
    SetPoppedColliders(!active);
    // Cleared in both directions, so a piece that has gone off no longer counts as waiting for
    // death.
    _hit = false;
    if (active) {
        SwitchOn();
    } else {
        SwitchOff();
    }
}

void LongPeg::SwitchOn() {
    // Indestructible slime outlives being switched off and is shown again. Slime that has just
    // taken this hit is left as it is, and any other is removed.
    if (IndestructibleFromSlime()) {
        ShowSlime();
    } else if (!_slimedThisHit) {
        RemoveSlime();
    }
    ShowMaterialOfRole();
}

void LongPeg::SwitchOff() {
    SetSpriteCentered(nullptr);
    HideSlime();
    if (shielded()) BreakShieldPegImmediately();
    CollectCoins();
    if (_renderer) _renderer->material = _destroyedMaterial;
    Paint(_colors.Cleared);
    _numBouncesCleared = 0;
}

void LongPeg::Reset(bool criticalHitActive) {
    if (PegTypeIndestructible(pegType)) return;
    _timeHit = 0;
    ReturnToRegular();
    ShowRole();
    if (IsDisabled()) SetActiveStatus(true);
    // A piece that was off had _hit cleared by SetActiveStatus and gets its resting colour. One
    // that was popped but still solid keeps the hit colour while its flag is dropped.
    Paint(std::exchange(_hit, false) ? _colors.Hit : RestingColor(criticalHitActive));
}

void LongPeg::HardReset() {
    if (pegType == PegType::DESTROYED) return;
    ResetHitCount();
    _numBouncesCleared = 0;
    _timeHit = 0;
    SetActiveStatus(true);
    Paint(RestingColor(false));
    // Converting to its own type brings back the role's sprite and material, and paints the bonus
    // colour over a regular piece while a critical is active.
    ConvertPegToType(pegType);
}

void LongPeg::SoftReset() {
    // The contact time is forgotten even if the piece isn't reset.
    _timeHit = 0;
    if (IsResetAtTurnEnd()) Reset(false);
}

void LongPeg::RemoveIfCleared() {
    if (!_renderer || pegType == PegType::DESTROYED) return;
    // A popped piece that still holds coins stays on the board.
    if (_cleared && NumCoins() == 0) {
        // The colliders change at once, so an orb doesn't hit a fading piece as if it stood;
        // Disable waits for the fade to end.
        Switch(_collider, false);
        Switch(_specialPegCollider, false);
        SetPoppedColliders(true);
        if (_resetOrCritSprite) Tweens::Fade(_resetOrCritSprite, 0, TEXT_FADE_TIME);
        FadeTextAway();
        Tweens::Fade(_renderer, 0, _endBattleFadeTime)->Then(this, &LongPeg::Disable);
    } else if (pegType != PegType::REGULAR) {
        pegType = PegType::REGULAR;
        ShowRole();
        Paint(_colors.Regular);
    }
}

void LongPeg::HidePeg() {
    ResetShieldOverlay();
    HideSlime();
    Switch(_renderer, false);
    if (_resetAndCritSpriteHolder) _resetAndCritSpriteHolder->SetActive(false);
}

// Slime

void LongPeg::ApplySlimeToPeg(SlimeType slime) {
    if (!TakesSlime(slime)) return;
    slimeType = slime;
    ShowSlime();
    if (_slimeBehaviour) SetColliderMaterial(_slimeBehaviour->GetMaterialForSlimeType(slime));
}

void LongPeg::ShowSlime() const {
    if (_slimeBehaviour) _slimeBehaviour->ApplySlime(slimeType);
}

void LongPeg::HideSlime() const {
    if (_slimeBehaviour) _slimeBehaviour->Object().SetActive(false);
}

void LongPeg::RemoveSlime() {
    // The overlay is hidden in every case, but indestructible slime keeps its type and its physics
    // material, which lets SwitchOn show it again.
    HideSlime();
    if (slimeType == SlimeType::None || IndestructibleFromSlime()) return;
    slimeType = SlimeType::None;
    SetColliderMaterial(_defaultPhysicsMat);
}

// Roles

bool LongPeg::SupportsPegType(PegType type, SlimeType slime) const {
    using enum PegType;
    if (pegType == DESTROYED) return false;
    switch (type) {
        case REGULAR:
        case RESET: return true;
        case CRIT: return pegType != RESET;
        case BOMB: return !shielded();
        // Slimes rank by their order in the enum: only a later one can replace the current one.
        case SLIME_ONLY: return slimeType < slime;
        default: return false;
    }
}

void LongPeg::ConvertPegToType(PegType type) {
    using enum PegType;
    if (!MayConvertTo(type) || !_renderer) return;
    if (type != REGULAR && type != CRIT && type != RESET && type != BOMB) return WarnOfUnsupported(type);
    if (type == BOMB) return BecomeBomb();

    // Set before the calls below, which read the role from it.
    pegType = type;
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->ToggleGuardingSpecialPeg(IsSpecialPeg());
    CheckPegTextEnabled();
    ShowRole();
    if (type == REGULAR && BattleController::criticalActive()) Paint(_colors.Bonus);
    if (type == RESET) BreakShieldPegImmediately();
}

void LongPeg::BecomeBomb() {
    // Taken from the piece while it still stands; the bomb is placed and reported before the piece
    // is destroyed.
    const Vec3 center = GetCenterOfPeg();
    const auto bomb = MakeBomb();
    bomb->SetPosition(center);
    OnPegAdded(bomb);
    DestroyPeg();
}

bool LongPeg::InitCoinPrefab() {
    if (!pegCoinOverlayPrefab) Log::Warning("Peg Prefab has null coin overlay: {}", Object().Name());
    return Peg::InitCoinPrefab();
}

// Looks

void LongPeg::ConvertToBonusPeg() {
    if (pegType == PegType::REGULAR && !IsDisabled() && !_hit) Paint(RestingColor(true));
}

void LongPeg::ConvertToRegularPeg() {
    if (pegType == PegType::REGULAR && !IsDisabled() && !_hit) Paint(RestingColor(false));
}

Color LongPeg::RestingColor(bool criticalHitActive) const {
    // The bonus colour wins even on a piece that was popped before.
    if (criticalHitActive) return _colors.Bonus;
    return _cleared ? _colors.Cleared : _colors.Regular;
}

void LongPeg::Paint(Color color) {
    if (_renderer) _renderer->color = color;
}

void LongPeg::ShowRole() {
    Switch(_specialPegCollider, IsSpecialPeg());
    ShowMaterialOfRole();
    if (!IsSpecialPeg()) return SetSpriteCentered(nullptr);
    SetSpriteCentered(pegType == PegType::CRIT ? _critSprite : _resetSprite);
}

void LongPeg::ShowMaterialOfRole() {
    if (!_renderer) return;
    if (IsSpecialPeg()) {
        _renderer->material = pegType == PegType::CRIT ? _critMaterial : _refreshMaterial;
    } else {
        _renderer->material = _activeMaterial;
    }
}

void LongPeg::SetSpriteCentered(Ref<Sprite> sprite) {
    // The holder is built only once there is a sprite to show; clearing a piece that never had one
    // does nothing.
    if (sprite) OverlayHolder();
    if (!_resetOrCritSprite) return;
    _resetOrCritSprite->sprite = sprite;
    if (sprite) Tweens::Fade(_resetOrCritSprite, 1, ROLE_FADE_TIME)->From(0.0f);
}

Ref<SceneObject> LongPeg::OverlayHolder() {
    if (_resetAndCritSpriteHolder) return _resetAndCritSpriteHolder;
    // Vertices 0 and 2 give the direction below, so a smaller mesh falls back to the peg's own
    // object.
    if (!_renderer || _renderer->mesh.vertices.size() < 3) return Object();

    // It lies along the piece, and never upside down.
    const auto& vertices = _renderer->mesh.vertices;
    const Vec2 along = vertices[2] - vertices[0];
    _resetAndCritSpriteHolder = SceneObject::Create("Sprites", Object());
    _resetAndCritSpriteHolder->SetLocalPosition(_renderer->LocalBounds().Center());
    // A direction that points left is turned round: (-1, 1) becomes (1, -1), which gives -45
    // degrees instead of 135.
    _resetAndCritSpriteHolder->SetLocalRotation(Math::AngleOf(along * Math::Sign(along.x)));
    _resetOrCritSprite = _resetAndCritSpriteHolder->Add<SpriteRenderer>();
    _resetOrCritSprite->sortingLayer = "PegBoardMain";
    _resetOrCritSprite->sortingOrder = 1;
    return _resetAndCritSpriteHolder;
}
