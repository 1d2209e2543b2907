/*
 * Pushes orbs in flight that are within a field's reach, either towards a centre or straight down.
 * ForceField holds the common loop in DoUpdate, and its subclasses say which colliders are in
 * reach and what force acts at a position. On the real board OnFixedUpdate drives the loop; in the
 * prediction the trace calls it with the side world.
 */
#include "board/slots/ForceFields.h"

#include "board/orbs/PachinkoBall.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace Battle::Pachinko::Obstacles {

void ForceField::Describe(Fields<ForceField>& fields) { fields.Add("gravityStrength", &ForceField::gravityStrength); }

void ForceField::OnCreated() { _pachinkoBallLayer = LayerMask::Of({"PachinkoBall", "PachinkoBallTrigger(Ball)"}); }

void ForceField::OnFixedUpdate() {
    // Without this check a field's copy in the prediction would pull the real orbs as well.
    if (!IsInPrediction(Object())) DoUpdate(PhysicsWorld::Main());
}

void ForceField::DoUpdate(PhysicsWorld& world) {
    for (const auto& collider : FindOrbs(world, _pachinkoBallLayer)) {
        const auto orb = collider->GetInParents<PachinkoBall>();
        if (orb && orb->IsFiring()) orb->Get<Body>()->AddForce(ForceAt(orb->Object().Position()));
    }
}

void PegboardBlackHole::Describe(Fields<PegboardBlackHole>& fields) {
    fields.Base<ForceField>().Add("gravityRange", &PegboardBlackHole::gravityRange);
}
REGISTER_TYPE(PegboardBlackHole);

std::vector<Ref<Collider>> PegboardBlackHole::FindOrbs(PhysicsWorld& world, LayerMask layers) const {
    return world.InCircle(Object().Position(), gravityRange, layers);
}

Vec2 PegboardBlackHole::ForceAt(Vec2 position) const {
    const Vec2 way = Vec2(Object().Position()) - position;
    const float share = Math::Length(way) / gravityRange;
    // With a strength of 10 and a range of 4, the force is 10 at the edge and 40 at distance 2,
    // where the share is 0.5.
    return share > DEAD_ZONE ? Math::Unit(way) * (gravityStrength / (share * share)) : Vec2(0, 0);
}

void PegboardSlotInhale::Describe(Fields<PegboardSlotInhale>& fields) {
    fields.Base<ForceField>().Add("attractZoneSize", &PegboardSlotInhale::attractZoneSize);
}
REGISTER_TYPE(PegboardSlotInhale);

std::vector<Ref<Collider>> PegboardSlotInhale::FindOrbs(PhysicsWorld& world, LayerMask layers) const {
    // The object marks the lower right corner: at (0, 0) with a size of 4 by 5, the area runs from
    // (-4, 0) to (0, 5).
    const Vec2 corner = Object().Position();
    return world.InArea({corner - Vec2(attractZoneSize.x, 0), corner + Vec2(0, attractZoneSize.y)}, layers);
}

Vec2 PegboardSlotInhale::ForceAt(Vec2 position) const {
    // The pull grows with the inverse of the height: a strength of 10 gives -10 at the top and -20
    // halfway up. An orb below the object has a negative share and gets no force.
    const float share = (position.y - Object().Position().y) / attractZoneSize.y;
    return {0, share > DEAD_ZONE ? -gravityStrength / share : 0};
}

}  // namespace Battle::Pachinko::Obstacles
