#include "board/abilities/PoppedPegAbilities.h"

#include "battle/flow/BattleController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/IndestructiblePeg.h"
#include "board/pegs/LongPeg.h"
#include "board/pegs/SlimeOnlyPeg.h"
#include "common/LocParamKeys.h"

namespace Battle::Pachinko::BallBehaviours {

void ResetPegOnCollision::Describe(Fields<ResetPegOnCollision>& fields) {
    fields.Add("buffAmount", &ResetPegOnCollision::buffAmount);
}
REGISTER_TYPE(ResetPegOnCollision);

void ResetPegOnCollision::OnLoaded() { SetOrbParameter(*this, LocParamKeys::BUFF_AMOUNT, buffAmount); }

void ResetPegOnCollision::OnCollisionBegan(const Collision& collision) {
    const auto peg = collision.other.GetInParents<Peg>();
    if (!peg || peg->pegType == Peg::PegType::BOMB || IsOnDummy() || peg->KeepsContactWith(*Orb())) return;

    // Popped before, or by this contact; a long peg puts itself back up for such an orb.
    bool wasDown = peg->IsDisabled();
    peg->DoPegCollision(Orb(), Peg::CollisionType::COLLIDER);
    wasDown = wasDown || peg->IsDisabled();
    Revive(*peg, wasDown);
    if (wasDown && !peg->IsDisabled()) peg->KeepContactWith(Orb());
}

void ResetPegOnCollision::OnTriggerEntered(Collider& other) {
    const auto blob = other.GetInParents<SlimeOnlyPeg>();
    if (!blob) return;

    if (IsOnDummy()) {
        blob->ApplySlimeVelocityReduction(Orb(), Peg::CollisionType::COLLIDER);
    } else if (_blobsAround.insert(blob).second) {
        Run(PassThrough(blob));
    }
}

// A blob that came back around the orb would be entered anew in every step, and hold the orb while it scored.
Routine ResetPegOnCollision::PassThrough(Ref<Peg> blob) {
    blob->DoPegCollision(Orb(), Peg::CollisionType::COLLIDER);
    while (blob && Get<Collider>()->GetBounds().Overlaps(blob->Get<Collider>()->GetBounds()))
        co_await NextPhysicsStep();
    _blobsAround.erase(blob);
    if (blob) Revive(*blob, blob->IsDisabled());
}

void ResetPegOnCollision::Revive(Peg& peg, bool wasDown) const {
    // A long peg has put itself back up, and an indestructible one was never down.
    if (!peg.Has<LongPeg>() && !peg.Has<IndestructiblePeg>()) peg.Reset(BattleController::criticalActive());
    if (buffAmount > 0) peg.AddBuff(buffAmount);
    if (wasDown && !peg.IsDisabled()) peg.NoteBackUpInPlace();
}

REGISTER_TYPE(MorbidPachinkoBehaviour);

void MorbidPachinkoBehaviour::OnFirstRun() {
    constexpr const char* SEEKER_NAME = "PoppedPegTrigger";
    if (Object().FindChild(SEEKER_NAME)) return;

    const auto seeker = SceneObject::Create(SEEKER_NAME, Object());
    seeker->SetLayer(Layers::Find("PoppedPegSeeker"));
    const auto trigger = seeker->Add<CircleCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(Get<CircleCollider>()->Radius());
}

}  // namespace Battle::Pachinko::BallBehaviours
