/*
 * Sends a chain of activations from the peg that the orb strikes to others nearby, then draws it
 * as a fading line. A collision starts the chain, NextTarget extends it one peg at a time until
 * numZaps is spent or nothing is in reach, and ShowLine takes the collected centres.
 */
#include "board/abilities/ThunderOrbPachinko.h"

#include "board/pegs/Peg.h"
#include "common/ListExtensions.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

bool Conducts(Ref<Peg> peg) { return peg->IsUncovered() && !peg->IsDisabled() && !peg->IsWaitingForDeath(); }

}  // namespace

void ThunderOrbPachinko::Describe(Fields<ThunderOrbPachinko>& fields) {
    fields.Add("numZaps", &ThunderOrbPachinko::numZaps)
        .Add("zapDistance", &ThunderOrbPachinko::zapDistance)
        .Add("zapFadeTime", &ThunderOrbPachinko::zapFadeTime)
        .Add("_line", &ThunderOrbPachinko::_line);
}
REGISTER_TYPE(ThunderOrbPachinko);

void ThunderOrbPachinko::OnCollisionBegan(const Collision& collision) {
    const auto struck = collision.other.Get<Peg>();
    if (!struck || struck->IsWaitingForDeath() || IsOnDummy()) return;

    // The struck peg only anchors the chain and is not activated here. With numZaps 1, the line
    // has two points.
    Chain hitPegs{struck};
    std::vector<Vec2> points{struck->GetCenterOfPeg()};
    for (int zap = 0; zap < numZaps; ++zap) {
        const auto target = NextTarget(hitPegs);
        if (!target) break;

        points.push_back(target->GetCenterOfPeg());
        target->PegActivated(true);
        hitPegs.push_back(target);
    }
    if (points.size() > 1) ShowLine(std::move(points));
}

Ref<Peg> ThunderOrbPachinko::NextTarget(const Chain& hitPegs) const {
    Ref<Peg> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& collider : PhysicsWorld::Main().InCircle(hitPegs.back()->GetCenterOfPeg(), zapDistance)) {
        const auto peg = collider->Get<Peg>();
        if (!peg || NubbinUtils::ListExtensions::Contains(hitPegs, peg) || !Conducts(peg)) continue;

        // Reach is measured from the chain's end, preference from the orb. With the end at (0, 0)
        // and the orb at (0, 1.5), a peg at (0, 2) beats one at (1, 0).
        const float distance = Math::Distance(peg->GetCenterOfPeg(), Object().Position());
        if (distance < nearestDistance) {
            nearest = peg;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ThunderOrbPachinko::ShowLine(std::vector<Vec2> points) {
    _line->points = std::move(points);
    _line->SetEnabled(true);
    // A fade left from an earlier hit is stopped first, so that two do not drive the same line.
    Tweens::Stop(_line);
    Tweens::Fade(_line, 0, zapFadeTime)->From(1.0f)->Then(this, &ThunderOrbPachinko::HideLine);
}

void ThunderOrbPachinko::HideLine() const {
    if (_line) _line->SetEnabled(false);
}
