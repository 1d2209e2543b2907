/*
 * Keeps one shared list of animators and walks it for each stage of the frame. An animator joins
 * on activation, and entries are removed only in ReleaseRoots, so during the other two walks the
 * list can only grow.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/core/Guard.h"
#include "platform/core/Service.h"

namespace {

std::vector<Ref<Animator>>& Animators() { return Service<std::vector<Ref<Animator>>>(); }

/// Animators that an event switches on join the list on the way.
template <class Step>
void ForEachActive(Step step) {
    const auto& animators = Animators();
    // An index survives a reallocation when the list grows; an iterator would not.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (animator && animator->IsActiveAndEnabled()) Guard(animator, [&] { step(*animator); });
    }
}

}  // namespace

void AnimationSystem::Enlist(Animator& animator) { Animators().emplace_back(animator); }

void AnimationSystem::ReleaseRoots() {
    std::erase_if(Animators(), [](const Ref<Animator>& animator) {
        if (!animator) return true;
        // Clearing the flag lets OnActivated enlist the animator again.
        animator->_isListed = animator->IsActiveAndEnabled();
        if (animator->_isListed) animator->_rig.ReleaseRoot(animator->Object());
        return !animator->_isListed;
    });
}

void AnimationSystem::Update() {
    ForEachActive([](Animator& animator) { animator.Update(); });
}

void AnimationSystem::CatchUp() {
    ForEachActive([](Animator& animator) { animator.CatchUp(); });
}
