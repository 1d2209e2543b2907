/*
 * Finds the orb beside an ability and subscribes peg-hit abilities to its event; without an orb
 * they stay silent.
 */
#include "board/abilities/OrbAbility.h"

#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Peg.h"

Ref<PachinkoBall> OrbAbility::Orb() const { return Get<PachinkoBall>(); }

bool OrbAbility::IsOnDummy() const {
    const auto orb = Orb();
    return orb && orb->IsDummy;
}

void PegHitAbility::OnActivated() {
    if (const auto orb = Orb()) Listen(orb->OnPachinkoBallPegHit, &PegHitAbility::HandlePegHit);
}
