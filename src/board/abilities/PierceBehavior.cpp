#include "board/abilities/PierceBehavior.h"

#include "board/pegs/LongPeg.h"

REGISTER_TYPE(ConcentrationPachinko);
REGISTER_TYPE(EndPierceOnExitTrigger);
REGISTER_TYPE(AlwaysPierceBehaviour);

void PierceBehavior::RestartPierceForSimulation() {
    if (!IsOnDummy()) return;

    if (ShouldPierceOnRestart) CanPierce = true;
    Object().SetLayer(GetStartingLayer());
    for (const auto& collider : std::exchange(piercedPegs, {})) {
        if (collider) collider->SetEnabled(true);
    }
}

void PierceBehavior::OnTriggerEntered(Collider& other) { PierceStart(other.GetInParents<Peg>()); }

void PierceBehavior::OnTriggerLeft(Collider& other) { PierceEnd(other.GetInParents<Peg>()); }

void PierceBehavior::PierceStart(Ref<Peg> peg) {
    if (!peg || peg->IsDisabled() || !peg->ShouldEndPierce() || peg.As<LongPeg>()) return;

    HandleCriticalHit();
    // The real orb pops the peg and flies on where it stood, unless the shield takes the hit.
    if (!IsOnDummy() || peg->ShieldTakesNextHit()) return;

    if (const auto collider = peg->Get<Collider>(); collider && collider->IsEnabled()) {
        collider->SetEnabled(false);
        piercedPegs.push_back(collider);
    }
}

// A long peg stays solid when hit, so the orb must be clear of it before it turns solid itself.
void PierceBehavior::PierceEnd(Ref<Peg> peg) {
    const auto longPeg = peg.As<LongPeg>();
    if (!longPeg || !longPeg->ShouldEndPierce()) return;

    HandleCriticalHit();
    longPeg->EndPierce();
}

void EndPierceOnExitTrigger::OnTriggerLeft(Collider& other) {
    if (const auto longPeg = other.GetInParents<LongPeg>()) longPeg->EndPierce();
}
