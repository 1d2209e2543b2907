/*
 * Runs the effect of a spell and passes the beats of its animation on to listeners: first the hit,
 * then the end, after which the object is destroyed. Describe registers these methods by name
 * beside the fields. The phalanx spell puts a thrown lob in front: its own animator has to start
 * switched off, and the lob's highest point switches it on.
 */
#include "battle/attacks/SpellBehavior.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "run/data/AttackSfx.h"

void SpellBehavior::Describe(Fields<SpellBehavior>& fields) {
    fields.Add("AttackSfx", &SpellBehavior::AttackSfx)
        .Method("AnimationHit", &SpellBehavior::AnimationHit)
        .Method("AnimationEnd", &SpellBehavior::AnimationEnd);
}
REGISTER_TYPE(SpellBehavior);

void SpellBehavior::OnActivated() {
    // The clip is heard only if Initialize came before activation. Without a source or clips the
    // spell is silent, but its events are still raised.
    if (_sfxAudioSource && AttackSfx) _sfxAudioSource->PlayOneShot(AttackSfx->SlowAttackClip);
}

void SpellBehavior::AnimationHit() {
    if (_sfxAudioSource && AttackSfx) _sfxAudioSource->PlayOneShot(AttackSfx->OnHitClip);
    OnSpellHit();
}

void SpellBehavior::AnimationEnd() {
    // Listeners are told before the spell is destroyed.
    OnSpellEnded();
    Object().Destroy();
}

namespace Battle::Attacks {

namespace {
/// A spell's side effects play out on their own, and are cleared away after this long.
constexpr float SIDE_EFFECT_SECONDS = 3;
}  // namespace

void PhalanxLob::Describe(Fields<PhalanxLob>& fields) {
    fields.Add("maxPointReached", &PhalanxLob::maxPointReached)
        .Method("OnMaxPointReached", &PhalanxLob::OnMaxPointReached);
}
REGISTER_TYPE(PhalanxLob);

void PhalanxSpellBehavior::Describe(Fields<PhalanxSpellBehavior>& fields) {
    fields.Base<SpellBehavior>().Add("phalanxLobPrefab", &PhalanxSpellBehavior::phalanxLobPrefab);
}
REGISTER_TYPE(PhalanxSpellBehavior);

void PhalanxSpellBehavior::OnActivated() {
    const auto lob = Instantiate(phalanxLobPrefab);
    // The lob has to signal its highest point within these 3 seconds. If it is gone before that,
    // SpawnSpears is not called and the animator stays off.
    lob->DestroyAfter(SIDE_EFFECT_SECONDS);
    Listen(lob->Get<PhalanxLob>()->maxPointReached, &PhalanxSpellBehavior::SpawnSpears);
}

void PhalanxSpellBehavior::SpawnSpears() {
    Object().SetPosition(Vec2(Object().Position().x, 0));
    Get<Animator>()->SetEnabled(true);
}

void OfferingPortalAnimation::Describe(Fields<OfferingPortalAnimation>& fields) {
    fields.Add("offeringPortalPrefab", &OfferingPortalAnimation::offeringPortalPrefab);
}
REGISTER_TYPE(OfferingPortalAnimation);

void OfferingPortalAnimation::OnActivated() { Instantiate(offeringPortalPrefab)->DestroyAfter(SIDE_EFFECT_SECONDS); }

}  // namespace Battle::Attacks
