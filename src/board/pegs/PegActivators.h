#pragma once

#include "board/ContactOrder.h"
#include "platform/physics/ContactListener.h"

/// Hands the collisions of a peg's child collider to the peg.
class PegColliderActivator : public Component, public ContactListener {
private:
    int ContactRank() const override { return ContactOrder::PEG; }
    void OnCollisionBegan(const Collision& collision) override;
    void OnCollisionEnded(const Collision& collision) override;
};

/// A sweeper: activates the pegs that come into its trigger.
class PopPegOnTrigger : public Component, public ContactListener {
private:
    void OnTriggerEntered(Collider& other) override;
};

namespace Battle::PegBehaviour {

/// Tells a peg of the orbs that pass through its child trigger.
class PegTriggerActivator : public Component, public ContactListener {
private:
    int ContactRank() const override { return ContactOrder::PEG; }
    void OnTriggerEntered(Collider& other) override;
};

}  // namespace Battle::PegBehaviour
