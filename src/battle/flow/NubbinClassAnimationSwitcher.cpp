/*
 * Dresses the character for the class of the run. Each activation reads the manager's current
 * class and hands the matching sprite and animation set to Wear, so a class changed while this is
 * active shows only after the next activation.
 */
#include "battle/flow/NubbinClassAnimationSwitcher.h"

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/render/Puppet.h"
#include "run/ladder/DedoruzurManager.h"

namespace Nubbin {

void NubbinClassAnimationSwitcher::Describe(Fields<NubbinClassAnimationSwitcher>& fields) {
    using Self = NubbinClassAnimationSwitcher;
    fields.Add("dedoruzurManager", &Self::dedoruzurManager)
        .Add("nubbinAnimationController", &Self::nubbinAnimationController)
        .Add("ravorareAnimationController", &Self::ravorareAnimationController)
        .Add("zizezevaAnimationController", &Self::zizezevaAnimationController)
        .Add("dazirozevaAnimationController", &Self::dazirozevaAnimationController)
        .Add("nubbinBaseSprite", &Self::nubbinBaseSprite)
        .Add("ravorareBaseSprite", &Self::ravorareBaseSprite)
        .Add("zizezevaBaseSprite", &Self::zizezevaBaseSprite)
        .Add("dazirozevaBaseSprite", &Self::dazirozevaBaseSprite);
}
REGISTER_TYPE(NubbinClassAnimationSwitcher);

void NubbinClassAnimationSwitcher::OnActivated() {
    using ClassSystem::Class;
    switch (dedoruzurManager->currentClass) {
        case Class::Ravorare: Wear(ravorareBaseSprite, ravorareAnimationController); break;
        case Class::Zizezeva: Wear(zizezevaBaseSprite, zizezevaAnimationController); break;
        case Class::Dazirozeva: Wear(dazirozevaBaseSprite, dazirozevaAnimationController); break;
        // A class without a case of its own gets the base figure. A new class with its own look
        // needs a case here, a sprite and an animation set, and both of them added in Describe.
        default: Wear(nubbinBaseSprite, nubbinAnimationController); break;
    }
}

void NubbinClassAnimationSwitcher::Wear(Ref<Sprite> figure, Ref<AnimationSet> animations) const {
    Get<SpriteRenderer>()->sprite = figure;
    // The puppet is optional, but the sprite renderer and the animator are used untested, so the
    // object must carry both. The puppet is assembled after the new sprite is set and before the
    // new animations arrive.
    if (const auto puppet = Get<Puppet>()) puppet->Assemble();
    Get<Animator>()->SetAnimations(animations);
}

}  // namespace Nubbin
