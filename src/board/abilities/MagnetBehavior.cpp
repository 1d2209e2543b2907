/*
 * Applies a force to the orb in each physics step, summed from the pegs within MAGNET_DISTANCE and
 * scaled by the time since the shot. The real orb comes through OnFixedUpdate with the main world
 * and stops when both durations are over; the simulation comes through DoUpdate with the world it
 * passes in. The real orb needs Initialize first, as its durations are 0 until then.
 */
#include "board/abilities/MagnetBehavior.h"

#include "board/orbs/PachinkoBall.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace Battle::Pachinko::BallBehaviours {

void MagnetBehavior::Describe(Fields<MagnetBehavior>& fields) {
    fields.Add("defaultFullStrengthDuration", &MagnetBehavior::defaultFullStrengthDuration)
        .Add("defaultFadingDuration", &MagnetBehavior::defaultFadingDuration);
}
REGISTER_TYPE(MagnetBehavior);

void MagnetBehavior::OnLoaded() {
    SetOrbParameter(*this, "MAGNET_ORB_FULL", defaultFullStrengthDuration);
    SetOrbParameter(*this, "MAGNET_ORB_WEAK", defaultFadingDuration);
}

void MagnetBehavior::OnActivated() { _pegLayers = LayerMask::Of({"PegCollider", "Bombs"}); }

// The sums start from the defaults, so a second call replaces the first instead of adding to it.
void MagnetBehavior::Initialize(float addedFullStrengthTime, float addedWeakeningTime) {
    _fullStrTime = defaultFullStrengthDuration + addedFullStrengthTime;
    _weakeningTime = defaultFadingDuration + addedWeakeningTime;
}

void MagnetBehavior::OnFixedUpdate() {
    const auto orb = Orb();
    if (orb->IsDummy || !orb->IsFiring() || orb->shotTime() >= _fullStrTime + _weakeningTime) return;
    DoMagnetAttraction(PhysicsWorld::Main());
}

// The dummy is never initialised, so the aim line shows the magnet at full strength.
void MagnetBehavior::DoUpdate(PhysicsWorld& world) { DoMagnetAttraction(world); }

void MagnetBehavior::DoMagnetAttraction(PhysicsWorld& world) {
    const auto found = world.InCircle(Object().Position(), MAGNET_DISTANCE, _pegLayers);
    std::copy_n(found.begin(), std::min(found.size(), _nearbyPegs.size()), _nearbyPegs.begin());

    Vec2 pull{0, 0};
    for (const auto& collider : _nearbyPegs) {
        const auto peg = collider ? collider->Get<Peg>() : nullptr;
        if (peg && !peg->IsDisabled() && !Peg::PegTypeIndestructible(peg->pegType)) pull += PullOf(*peg);
    }
    Get<Body>()->AddForce(pull * Strength());
}

float MagnetBehavior::Strength() const {
    // With 4 full seconds and 8 fading ones, a shot time of 6 gives 1 - 2/8 = 0.75.
    return 1 - Math::InverseLerp(_fullStrTime, _fullStrTime + _weakeningTime, Orb()->shotTime());
}

Vec2 MagnetBehavior::PullOf(Peg& peg) const {
    const Vec2 towards = peg.GetCenterOfPeg() - Object().Position();
    const float share = Math::Length(towards) / MAGNET_DISTANCE;
    if (share <= MAGNET_MIN_FORCE_THRESHOLD) return {0, 0};
    // The pull grows with the inverse square of the share: at 1.25 units the share is 0.5, and the
    // force is four times GetMagnetForce.
    return Math::Unit(towards) * (peg.GetMagnetForce() / (share * share));
}

}  // namespace Battle::Pachinko::BallBehaviours
