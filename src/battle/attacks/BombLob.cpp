/*
 * Throws a bomb, lets it tumble, and blows it up at its first contact or when the fuse runs out.
 * Shoot sets the volume, pushes the body and starts both the turning and the fuse. A collision and
 * the fuse meet in Land, which freezes the bomb once and hands over to Explode for the animation,
 * the events and the removal.
 */
#include "battle/attacks/BombLob.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/Random.h"
#include "platform/physics/Body.h"
#include "platform/tween/Tweens.h"

namespace Battle::Attacks {

namespace {
// Fixed, and below the default minimum throw of 160 and 180 on both axes.
constexpr Vec2 FORCE_IN_BOSS{100, 120};
constexpr float FASTEST_TURN_SECONDS = 0.5f;
constexpr float SLOWEST_TURN_SECONDS = 0.75f;
/// A bomb that has touched nothing for this long goes off in the air.
constexpr float FUSE_SECONDS = 5;
constexpr float SECONDS_TO_BLAST = 0.3f;
constexpr float SECONDS_OF_SMOKE = 0.35f;
}  // namespace

void BombLob::Describe(Fields<BombLob>& fields) {
    fields.Add("detonateVolMinMax", &BombLob::detonateVolMinMax)
        .Add("bombThrowForceMin", &BombLob::bombThrowForceMin)
        .Add("bombThrowForceMax", &BombLob::bombThrowForceMax)
        .Add("isRigged", &BombLob::isRigged)
        .Add("_casing", &BombLob::_casing);
}
REGISTER_TYPE(BombLob);

// The more bombs are thrown together, the quieter each one is. With the default limits, 1 bomb
// plays at 0.5, 4 at 0.25 and 20 at 0.1.
void BombLob::Shoot(bool inBoss, int totalThrown) {
    Get<AudioSource>()->volume =
        Math::Clamp(1 / static_cast<float>(totalThrown), detonateVolMinMax.x, detonateVolMinMax.y);

    Vec2 force = FORCE_IN_BOSS;
    if (!inBoss) {
        force.x = Random::Range(bombThrowForceMin.x, bombThrowForceMax.x);
        force.y = Random::Range(bombThrowForceMin.y, bombThrowForceMax.y);
    }
    Get<Body>()->AddForce(force);
    Rotate();
    Run(BurnFuse());
}

void BombLob::Rotate() {
    // The picture alone turns: the body flies undisturbed, and the blast stands upright.
    const float seconds = Random::Looks().Range(FASTEST_TURN_SECONDS, SLOWEST_TURN_SECONDS);
    _rotateTween = Tweens::RotateLocal(_casing, -360, seconds)
                       ->Relative()
                       ->Eased(Ease::Linear)
                       ->Looped(Tween::FOREVER, Loop::ADD_UP);
}

Routine BombLob::BurnFuse() {
    co_await Seconds(FUSE_SECONDS);
    Land();
}

void BombLob::Land() {
    // The fuse keeps burning after a contact: a bomb that lands at 4.8 seconds still exists when
    // the fuse ends at 5, and must not explode twice.
    if (std::exchange(_hasLanded, true)) return;
    const auto body = Get<Body>();
    body->velocity = {0, 0};
    body->angularVelocity = 0;
    body->SetKinematic(true);
    Get<Collider>()->SetEnabled(false);
    Run(Explode());
}

Routine BombLob::Explode() {
    // The turning loops forever, so it has to be stopped by hand.
    Tweens::Stop(_rotateTween);
    Get<Animator>()->Trigger("explode");
    co_await Seconds(SECONDS_TO_BLAST);
    OnBombExplosionPoint();
    OnBombTossComplete(this);
    Object().DestroyAfter(SECONDS_OF_SMOKE);
}

}  // namespace Battle::Attacks
