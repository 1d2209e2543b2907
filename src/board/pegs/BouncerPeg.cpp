/*
 * Scores each contact with a real orb as a bouncer hit and, if the orb is firing and touches the
 * solid collider, flings it and squashes the picture. DoPegCollision leads: PegActivated scores,
 * Kick pushes and PlayBounce animates. The sprite's scale stored in OnCreated is the one that each
 * bounce starts from and settles to.
 */
#include "board/pegs/BouncerPeg.h"

#include "board/orbs/PachinkoBall.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Battle {

void BouncerPeg::Describe(Fields<BouncerPeg>& fields) {
    fields.Base<Peg>().Add("BouncerForce", &BouncerPeg::BouncerForce).Add("_bounceScale", &BouncerPeg::_bounceScale);
}
REGISTER_TYPE(BouncerPeg);
REGISTER_TYPE(Bouncer);

void BouncerPeg::OnCreated() {
    _renderer = GetInChildren<SpriteRenderer>();
    if (_renderer) _initialScale = _renderer->Object().LocalScale();
}

void BouncerPeg::OnUpdate() { Object().SetRotation(0); }

void BouncerPeg::DoPegCollision(Ref<PachinkoBall> orb, CollisionType collisionType) {
    if (!IsRealOrb(orb)) return;
    PegActivated(true);
    // An orb that isn't firing has scored by now, but gets no multihit, kick or buff.
    if (!orb->IsFiring()) return;

    if (const int level = MultihitLevelOf(*orb); level > 0) OnPegMultihit(pegType, this, level);
    if (collisionType == CollisionType::COLLIDER) Kick(*orb);
    if (_renderer) CheckForPachinkoBuff(*orb);
}

void BouncerPeg::PegActivated(bool playAudio) {
    if (!Object().IsActive()) return;
    AnnounceHit(PegType::BOUNCER);
    if (playAudio) OnPegAudioRequest(pegType);
    PlayFeedback();
    CheckForRelicBuff();
}

void BouncerPeg::Kick(PachinkoBall& orb) const {
    // This fling replaces the normal kick, so the extra sound and the squash are skipped too.
    if (MeteoriteFires(orb)) return Fling(orb, Object().Position(), BOMB_RELIC_FLING_FORCE);
    OnPegAudioRequest(pegType);
    PlayBounce();
    Fling(orb, Object().Position(), BouncerForce);
}

void BouncerPeg::PlayBounce() const {
    constexpr float SQUASH = 0.9f;
    constexpr float SWELL_TIME = 0.25f;
    constexpr float SETTLE_TIME = 0.15f;
    if (!_renderer) return;
    SceneObject& picture = _renderer->Object();
    // Without this, two quick hits would leave two sequences pulling at the same scale.
    Tweens::Stop(picture);
    Tweens::Sequence(picture)
        ->Add(Tweens::Scale(picture, _bounceScale, SWELL_TIME)->From(_initialScale * SQUASH)->Eased(Ease::Linear))
        ->Add(Tweens::Scale(picture, _initialScale, SETTLE_TIME)->Eased(Ease::OutElastic));
}

}  // namespace Battle
