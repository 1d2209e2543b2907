#pragma once

#include <set>

#include "board/ContactOrder.h"
#include "board/abilities/OrbAbility.h"
#include "platform/physics/ContactListener.h"

namespace Battle::Pachinko::BallBehaviours {

/// Puts each peg that the orb touches back up, popped ones too.
class ResetPegOnCollision : public OrbAbility, public ContactListener {
public:
    static void Describe(Fields<ResetPegOnCollision>& fields);

    int buffAmount = 0;

private:
    void OnLoaded() override;
    int ContactRank() const override { return ContactOrder::PEG_RESETTER; }
    void OnCollisionBegan(const Collision& collision) override;
    void OnTriggerEntered(Collider& other) override;
    /// `wasDown`: popped before the contact, or by it.
    void Revive(Peg& peg, bool wasDown) const;
    Routine PassThrough(Ref<Peg> blob);

    std::set<Ref<Peg>> _blobsAround;
};

/// Lets the orb score on the popped pegs that it passes through.
class MorbidPachinkoBehaviour : public Component {
private:
    void OnFirstRun() override;
};

}  // namespace Battle::Pachinko::BallBehaviours
