/*
 * Runs a bomb from its first hit to its explosion and back. `HitCount` drives it: a hit raises the
 * count and arms the bomb until `ShouldExplode` agrees, and then it detonates. Hits are ignored
 * until `_inited` is set, which takes a live bomb one frame. A spent bomb loses its collider at
 * once and its object once the animation is over; `Reset` brings both back.
 */
#include "board/pegs/Bomb.h"

#include "board/abilities/OrbMarkers.h"
#include "board/orbs/PachinkoBall.h"
#include "board/prediction/Dummiables.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "run/data/PegSfx.h"
#include "run/relics/Relic.h"
#include "run/relics/RelicManager.h"

using Relics::RelicEffect;

namespace {

constexpr float SPLASH_RADIUS = 1.8f;
constexpr std::string_view SPENT_STATE = "SetInvis";

bool SetsOffAtOnce(const PachinkoBall& orb) {
    return orb.Has<Battle::Pachinko::BallBehaviours::DetonateBomb>() || orb.Has<Battle::Pachinko::Multihit>();
}

}  // namespace

void Bomb::Describe(Fields<Bomb>& fields) {
    fields.Base<Peg>()
        .Add("_explodeMaterial", &Bomb::_explodeMaterial)
        .Add("_bombDetonationSfx", &Bomb::_bombDetonationSfx)
        .Add("_animHitsKey", &Bomb::_animHitsKey)
        .Add("_pegSfx", &Bomb::_pegSfx)
        .Add("_bombFlingForce", &Bomb::_bombFlingForce)
        .Add("isRigged", &Bomb::isRigged)
        .Add("riggedAnim", &Bomb::riggedAnim)
        .Add("HitCount", &Bomb::HitCount)
        .Method("ConvertToTrigger", &Bomb::ConvertToTrigger)
        .Method("ConvertToCollider", &Bomb::ConvertToCollider);
}
REGISTER_TYPE(Bomb);

void Bomb::OnCreated() {
    Peg::OnCreated();
    pegType = PegType::BOMB;
    _collider = _trigger = Get<Collider>();
    // Kept because arming swaps the material, and a reset has to put this one back.
    _untouchedMaterial = _collider->GetMaterial();
    _animator = Get<Animator>();
    // The prediction's copy takes the live bomb's count as it is.
    _inited = IsInPrediction(Object());
}

void Bomb::OnActivated() {
    Listen(Relics::RelicManager::OnRelicAdded, [this](Ref<Relics::Relic> relic) {
        // A bomb that has been hit already keeps its count.
        if (relic->effect == RelicEffect::BOMBS_ONE_HIT && HitCount == 0) SetHitCount(1);
    });
    if (!_inited) Run(Prime());
}

Routine Bomb::Prime() {
    co_await NextFrame();
    if (isRigged || RelicOwned(RelicEffect::ALL_BOMBS_RIGGED)) ConvertToRigged();
    if (RelicOwned(RelicEffect::BOMBS_ONE_HIT)) SetHitCount(1);
    // Set last, so that no hit lands before the starting count is in place.
    _inited = true;
}

// Keeps the bomb upright, whatever has turned it since the last frame.
void Bomb::OnUpdate() { Object().SetRotation(0); }

void Bomb::OnLateUpdate() {
    // Waits for the animation, since an inactive object could not show its explosion.
    if (_detonated && _animator && _animator->IsInState(SPENT_STATE)) Object().SetActive(false);
}

void Bomb::OnCollisionBegan(const Collision& collision) {
    if (_inited) Peg::OnCollisionBegan(collision);
}

void Bomb::DoPegCollision(Ref<PachinkoBall> orb, CollisionType) {
    if (!orb || !(orb->IsDummy || orb->IsFiring())) return;
    // Starts such an orb one hit ahead, so that its first hit brings the count to 2, as with the
    // one-hit relic.
    if (HitCount == 0 && SetsOffAtOnce(*orb)) HitCount = 1;
    if (!orb->IsDummy) PegActivated(true);

    // A dummy leaves the count alone, so its hit is added here. A bomb at 1 flings both kinds of
    // orb, as both arrive at 2; a first ordinary hit at 0 flings neither.
    const int countAfterHit = orb->IsDummy ? HitCount + 1 : HitCount;
    if (countAfterHit > 1) Fling(*orb, Object().Position(), _bombFlingForce);
}

void Bomb::PegActivated(bool) {
    if (!_inited) return;
    SetHitCount(HitCount + 1);
    OnPegHit(PegType::BOMB, this);
    if (!ShouldExplode()) return Arm();
    // Later hits still count and are announced, but the explosion happens once until the next
    // reset.
    if (!_detonated) Detonate();
}

void Bomb::Arm() {
    if (_pegSfx) Play(_pegSfx->BombBeforeExplosionSfx);
    _collider->SetMaterial(_explodeMaterial);
    PlayFeedback();
}

void Bomb::Detonate() {
    RelicFires(RelicEffect::BOMBS_ONE_HIT);  // only so that the relic shows itself
    // Set before the splash, so that a hit that comes back to this bomb meanwhile cannot set it
    // off again.
    _detonated = _detonatedThisTurn = true;
    if (RelicFires(RelicEffect::BOMB_SPLASH)) {
        Play(_bombDetonationSfx);
        Splash(SPLASH_RADIUS);
    } else if (_pegSfx) {
        Play(_pegSfx->BombExplosionSfx);
    }
    GetCenterOfPeg();  // remembered while the collider still tells it
    _collider->SetEnabled(false);
    OnPegActivated(PegType::BOMB, this);
}

void Bomb::Reset(bool) {
    if (!CanResetBomb()) return;
    Object().SetActive(true);
    CompletelyResetBomb();
}

void Bomb::CompletelyResetBomb() {
    Switch(_collider, true);
    if (_collider) _collider->SetMaterial(_untouchedMaterial);
    // Matches the starting count in `Prime`; with the relic the bomb again begins at 1.
    SetHitCount(RelicOwned(RelicEffect::BOMBS_ONE_HIT) ? 1 : 0);
    _detonated = false;
}

void Bomb::ConvertToRigged() {
    isRigged = true;
    if (_animator) _animator->SetAnimations(riggedAnim);
    // Sends the unchanged count once more, because the new animations have not been told of it.
    SetHitCount(HitCount);
}

void Bomb::ConvertToTrigger() { Get<Collider>()->SetTrigger(true); }
void Bomb::ConvertToCollider() { Get<Collider>()->SetTrigger(false); }

// A bomb stays a bomb: the request is logged and nothing changes.
void Bomb::ConvertPegToType(PegType type) { Log::Warning("Attempted to convert a bomb to {}", EnumName(type)); }
void Bomb::RemoveIfCleared() { Log::Warning("Attempted to clear a bomb peg"); }

// Keeps the animator's number equal to the count, so changes should go through here.
void Bomb::SetHitCount(int count) {
    HitCount = count;
    if (_animator) _animator->SetInt(_animHitsKey, count);
}

void Bomb::Play(Ref<AudioClip> clip) const {
    if (const auto source = Get<AudioSource>()) source->PlayOneShot(clip);
}
