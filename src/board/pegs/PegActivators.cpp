/*
 * Small listeners that pass contacts on child colliders and triggers up to the peg above them, or
 * activate pegs that enter an area.
 */
#include "board/pegs/PegActivators.h"

#include "board/orbs/PachinkoBall.h"
#include "board/pegs/LongPeg.h"

REGISTER_TYPE(PegColliderActivator);
REGISTER_TYPE(PopPegOnTrigger);
REGISTER_TYPE(Battle::PegBehaviour::PegTriggerActivator);

void PegColliderActivator::OnCollisionBegan(const Collision& collision) {
    const auto peg = GetInParents<Peg>();
    const auto orb = collision.other.Get<PachinkoBall>();
    // Peg ignores its children's contacts, so the test for a kept contact is repeated here. A
    // collision without an orb is still handed on.
    if (!orb || !peg->KeepsContactWith(*orb)) peg->DoPegCollision(orb, Peg::CollisionType::COLLIDER);
}

void PegColliderActivator::OnCollisionEnded(const Collision&) {
    // Pegs of other kinds have no pierce to end.
    if (const auto longPeg = GetInParents<Peg>().As<LongPeg>()) longPeg->EndPierce();
}

void PopPegOnTrigger::OnTriggerEntered(Collider& other) {
    const auto peg = other.Get<Peg>();
    // A peg that an orb put back up inside the area lay there all along.
    if (peg && !peg->IsDisabled() && !peg->IsComingBackUp() && !IsInPrediction(Object())) peg->PegActivated(true);
}

void Battle::PegBehaviour::PegTriggerActivator::OnTriggerEntered(Collider& other) {
    GetInParents<Peg>()->DoPegCollision(other.GetInParents<PachinkoBall>(), Peg::CollisionType::TRIGGER);
}
