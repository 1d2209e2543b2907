/*
 * Counts hits against a peg's shield, with `hitCount` deciding whether a hit is absorbed, what is
 * drawn and which sound plays. Both ways of losing the shield refresh the visuals first and then
 * raise `OnShieldPegDestroyed`.
 */
#include "board/pegs/PegShieldOverlay.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/FeedbackPlayer.h"
#include "platform/render/SpriteRenderer.h"

namespace Battle::PegBehaviour {

void PegShieldOverlay::Describe(Fields<PegShieldOverlay>& fields) {
    fields.Add("hitCount", &PegShieldOverlay::hitCount)
        .Add("hitLimit", &PegShieldOverlay::hitLimit)
        .Add("_hitSound", &PegShieldOverlay::_hitSound)
        .Add("_breakSound", &PegShieldOverlay::_breakSound);
}
REGISTER_TYPE(PegShieldOverlay);

// With the limit of 4, hits one to three ring the hit sound and the fourth rings the break sound,
// all absorbed. The fifth raises the event and goes through to the peg; later ones return at once.
bool PegShieldOverlay::TestShieldedOnActivated() {
    if (hitCount > hitLimit) return false;
    ++hitCount;
    UpdateVisuals();
    if (hitCount > hitLimit) {
        OnShieldPegDestroyed();
        return false;
    }
    Ring(hitCount < hitLimit ? _hitSound : _breakSound);
    return true;
}

void PegShieldOverlay::BreakShieldPegImmediately() {
    // Silent when the shield is already spent or its object is off.
    if (hitCount < hitLimit && Object().IsActive()) Ring(_breakSound);
    hitCount = hitLimit;
    UpdateVisuals();
    OnShieldPegDestroyed();
}

void PegShieldOverlay::UpdateVisuals() {
    if (const auto animator = Get<Animator>()) animator->SetInt("HitCount", hitCount);
    if (const auto renderer = Get<SpriteRenderer>()) renderer->SetEnabled(hitCount < hitLimit);
}

void PegShieldOverlay::UpdateAlpha(float alpha) {
    if (const auto renderer = Get<SpriteRenderer>()) renderer->SetAlpha(alpha);
}

void PegShieldOverlay::Ring(Ref<AudioClip> sound) const {
    if (const auto source = Get<AudioSource>()) source->PlayOneShot(sound);
    if (const auto feedback = Get<FeedbackPlayer>()) feedback->Play();
}

}  // namespace Battle::PegBehaviour
