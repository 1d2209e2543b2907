/*
 * Sets pegs evenly round a circle as children of one object, then turns that object in each
 * physics step and so carries them along. The live wheel alone creates pegs, but the turning has
 * no such check.
 */
#include "board/layouts/RotatingPegCircle.h"

#include "board/layouts/GeneratedPegs.h"

namespace Battle::PegBehaviour {

void RotatingPegCircle::Describe(Fields<RotatingPegCircle>& fields) {
    fields.Add("pegPrefab", &RotatingPegCircle::pegPrefab)
        .Add("numPegs", &RotatingPegCircle::numPegs)
        .Add("radius", &RotatingPegCircle::radius)
        .Add("rotateSpeed", &RotatingPegCircle::rotateSpeed);
}
REGISTER_TYPE(RotatingPegCircle);

void RotatingPegCircle::OnFirstRun() {
    if (isDummy) return;

    std::vector<Ref<Peg>> pegs;
    for (int i = 0; i < numPegs; ++i) {
        // Four pegs stand a quarter turn apart, the first at the top.
        const Vec2 place = radius * ClockwiseFromTop(FULL_TURN * static_cast<float>(i) / static_cast<float>(numPegs));
        const Vec3 position{Object().ToWorld().Point(place), Object().Position().z};
        const auto made = Instantiate(pegPrefab, {.parent = Object(), .position = position});
        // An object without a `Peg` still rides on the wheel, but isn't handed to the battle.
        if (const auto peg = made->GetInChildren<Peg>()) pegs.push_back(peg);
    }
    HandToBattle(pegs);
}

void RotatingPegCircle::OnFixedUpdate() { Object().Rotate(rotateSpeed * Time::FIXED_STEP); }

}  // namespace Battle::PegBehaviour
