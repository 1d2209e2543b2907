/*
 * Slows an orb that touches the blob, bursts the blob and puts it back on a reset. A touch runs
 * from OnTriggerEntered through DoPegCollision to PegActivated and Burst, which ends the standing
 * state at once and leaves the popped colliders to a delayed routine. The dummy orb turns off
 * before PegActivated, so it scores nothing, and OnUpdate undoes its burst in a later frame. Reset
 * and HidePeg both stop the delayed routine.
 */
#include "board/pegs/SlimeOnlyPeg.h"

#include "board/abilities/PierceBehavior.h"
#include "board/abilities/PoppedPegAbilities.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegCoinOverlay.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr std::string_view SlimeOffAnimKey = "SlimeOff";
constexpr std::string_view CritActiveAnimKey = "CritActive";
constexpr std::string_view ResetAnimKey = "Reset";

constexpr float POPPED_COLLIDERS_DELAY = 0.25f;
/// Lets the blob show through a stack.
constexpr float COIN_STACK_ALPHA = 0.78f;

}  // namespace

void SlimeOnlyPeg::Describe(Fields<SlimeOnlyPeg>& fields) {
    fields.Base<RegularPeg>()
        .Add("_slimeRenderer", &SlimeOnlyPeg::_slimeRenderer)
        .Add("_slimeShineRenderer", &SlimeOnlyPeg::_slimeShineRenderer)
        .Add("_slimeAnimator", &SlimeOnlyPeg::_slimeAnimator)
        .Add("_slimeShineAnimator", &SlimeOnlyPeg::_slimeShineAnimator)
        .Add("_pachinkoBallVelocityReduction", &SlimeOnlyPeg::_pachinkoBallVelocityReduction);
}
REGISTER_TYPE(SlimeOnlyPeg);

void SlimeOnlyPeg::OnTriggerEntered(Collider& other) {
    // Passed on as COLLIDER although a trigger reports it, because ApplySlimeVelocityReduction
    // leaves the speed alone for TRIGGER.
    if (!_revivedPegThisFrame) DoPegCollision(other.Get<PachinkoBall>(), CollisionType::COLLIDER);
}

void SlimeOnlyPeg::OnUpdate() {
    RegularPeg::OnUpdate();
    // The prediction of an earlier frame is over, and the next starts from the board as it stands.
    if (_burstByDummyInFrame >= 0 && _burstByDummyInFrame < Time::FrameCount()) {
        // A burst marked in frame 100 lasts through frame 100 and is undone by the first update in
        // frame 101 or later.
        _burstByDummyInFrame = -1;
        SetStanding(true);
    }
}

void SlimeOnlyPeg::DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) {
    if (!orb || pegType == PegType::DESTROYED) return;
    // Comes before the ignore and dummy checks, so orbs that ignore the blob are slowed as well,
    // and the dummy loses the same share of speed as the real orb.
    ApplySlimeVelocityReduction(orb, collisionType);
    if (IsIgnoredBy(*orb)) return;

    const bool revives = orb->Has<Battle::Pachinko::BallBehaviours::ResetPegOnCollision>();
    if (orb->IsDummy) {
        if (!revives) BurstForPrediction();
        return;
    }
    // Set ahead of PegActivated, since Burst reads the flag to decide whether to play the bursting
    // animation.
    if (revives && IsDisabled()) _revivedPegThisFrame = true;
    PegActivated(true);
    if (const int level = MultihitLevelOf(*orb); level > 0) OnPegMultihit(pegType, this, level);
    if (_slimeRenderer) CheckForPachinkoBuff(*orb);
}

void SlimeOnlyPeg::ApplySlimeVelocityReduction(Ref<PachinkoBall> orb, CollisionType collisionType) const {
    const auto pierce = orb->Get<PierceBehavior>();
    if (collisionType == CollisionType::TRIGGER || (pierce && pierce->CanPierce)) return;
    // With the default 0.65, a speed of 10 drops to 6.5, and a second contact brings it to about
    // 4.2.
    orb->Get<Body>()->velocity *= _pachinkoBallVelocityReduction;
}

void SlimeOnlyPeg::PegActivated(bool playAudio) {
    if (pegType == PegType::DESTROYED) return;
    _cleared = true;
    OnPegActivated(pegType, this);
    if (playAudio) OnPegAudioRequest(pegType);
    PlayFeedback();
    // A blob that is already disabled still reports the hit and pays its coins, but does not start
    // a second collider wait.
    if (!IsDisabled()) Burst();
    CollectCoins();
    CheckForRelicBuff();
}

void SlimeOnlyPeg::BurstForPrediction() {
    // Without this check a disabled blob would be marked too, and OnUpdate would stand it up
    // again.
    if (IsDisabled()) return;
    _burstByDummyInFrame = Time::FrameCount();
    SetStanding(false);
}

void SlimeOnlyPeg::Burst() {
    SetStanding(false);
    _poppedCollidersWait = Run(EnablePoppedCollidersLater());
    if (!_revivedPegThisFrame) TriggerAnimators(SlimeOffAnimKey);
}

Routine SlimeOnlyPeg::EnablePoppedCollidersLater() {
    co_await Seconds(POPPED_COLLIDERS_DELAY);
    SetPoppedColliders(true);
}

void SlimeOnlyPeg::Reset(bool criticalHitActive) {
    if (pegType == PegType::DESTROYED) return;
    // A reset within 0.25 seconds of a burst would otherwise have the popped colliders switched on
    // under a standing blob.
    Stop(_poppedCollidersWait);
    ReturnToRegular();
    SetStanding(true);
    SetPoppedColliders(false);
    if (!_slimeRenderer) return;

    Object().SetLocalScale(_initialVector);
    Switch(_slimeShineRenderer, true);
    if (_slimeAnimator) _slimeAnimator->SetBool(CritActiveAnimKey, criticalHitActive);
    TriggerAnimators(ResetAnimKey);
}

bool SlimeOnlyPeg::SupportsPegType(PegType type, SlimeType) const {
    return pegType != PegType::DESTROYED && (type == PegType::BOMB || type == PegType::REGULAR);
}

void SlimeOnlyPeg::ConvertPegToType(PegType type) {
    if (type != PegType::BOMB || pegType == PegType::DESTROYED) return;
    MakeBomb();
    DestroyPeg();
}

void SlimeOnlyPeg::HidePeg() {
    Stop(_poppedCollidersWait);
    ResetShieldOverlay();
    for (const auto& renderer : {_slimeRenderer, _slimeShineRenderer}) {
        Tweens::Stop(renderer);
        Switch(renderer, false);
    }
    Switch(_pegText, false);
}

void SlimeOnlyPeg::RemoveIfCleared() {
    // A cleared blob that still holds coins stays on the board.
    if (pegType == PegType::DESTROYED || !_slimeRenderer || !_cleared || NumCoins() > 0) return;
    Tweens::Fade(_slimeRenderer, 0, _endBattleFadeTime)->Then(this, &SlimeOnlyPeg::Disable);
    if (_slimeShineRenderer) Tweens::Fade(_slimeShineRenderer, 0, TEXT_FADE_TIME);
    FadeTextAway();
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->EndBattleFadeOut(_endBattleFadeTime);
}

bool SlimeOnlyPeg::AddCoin() {
    const bool added = Peg::AddCoin();
    // Counted after the base call: a single coin is opaque, two or more are drawn at 0.78.
    if (PegCoinOverlayInstance) PegCoinOverlayInstance->UpdateAlpha(NumCoins() < 2 ? 1 : COIN_STACK_ALPHA);
    return added;
}

void SlimeOnlyPeg::ConvertToBonusPeg() {
    if (_slimeAnimator) _slimeAnimator->SetBool(CritActiveAnimKey, true);
}

void SlimeOnlyPeg::TriggerAnimators(std::string_view trigger) const {
    for (const auto& animator : {_slimeAnimator, _slimeShineAnimator}) {
        if (animator) animator->Trigger(trigger);
    }
}
