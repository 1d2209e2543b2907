/*
 * Creates a twin for a peg at its first run and passes hits between the two. Each half listens to
 * the shared hit event, picks out its own peg and forwards the hit to its partner, with the frame
 * number stopping the echo.
 */
#include "board/layouts/MirroredPeg.h"

#include "battle/flow/BattleController.h"
#include "board/prediction/Dummiables.h"

namespace Battle::PegBehaviour {

void MirroredPeg::Describe(Fields<MirroredPeg>& fields) {
    fields.Add("mirrorVector", &MirroredPeg::mirrorVector).Add("mirrorPair", &MirroredPeg::mirrorPair);
}
REGISTER_TYPE(MirroredPeg);

void MirroredPeg::OnActivated() {
    if (IsInPrediction(Object())) return;
    Listen(Peg::OnPegHit, &MirroredPeg::CheckForPegHit);
    Listen(BattleController::onRefreshPotionActivated, &MirroredPeg::HandleRefreshPegHit);
}

void MirroredPeg::OnFirstRun() {
    if (mirrorPair || IsInPrediction(Object())) return;

    const Vec2 own = Object().Position();
    // With a negative mirrorVector.x, a peg at x = 3 gets its twin at -3, at the same height.
    const Vec3 across{mirrorVector.x < 0 ? -own.x : own.x, own.y, 0};
    mirrorPair = Instantiate(Ref<MirroredPeg>(this), {.parent = Object().Parent(), .position = across, .rotation = 0});
    // The link back must be set before the twin's first run, or the twin would create another peg.
    mirrorPair->mirrorPair = this;
    Peg::OnPegAdded(mirrorPair->Object());
}

void MirroredPeg::CheckForPegHit(Peg::PegType type, Ref<Peg> peg) {
    if (!peg || &peg->Object() != &Object() || type == Peg::PegType::RESET) return;

    // The frame is stamped before forwarding, because the twin's activation can report back within
    // the same call.
    _frameOfHit = Time::FrameCount();
    if (mirrorPair) mirrorPair->MirroredHit();
}

void MirroredPeg::MirroredHit() {
    const auto peg = Get<Peg>();
    if (_frameOfHit != Time::FrameCount() && !peg->IsDisabled()) peg->PegActivated(true);
}

}  // namespace Battle::PegBehaviour
