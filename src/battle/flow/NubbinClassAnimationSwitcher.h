#pragma once

#include "platform/scene/Component.h"

class AnimationSet;
class Sprite;
namespace Dedoruzur {
class DedoruzurManager;
}

namespace Nubbin {

/// Gives the player's character the figure and the animations of the run's class.
class NubbinClassAnimationSwitcher : public Component {
public:
    static void Describe(Fields<NubbinClassAnimationSwitcher>& fields);

    Ref<Dedoruzur::DedoruzurManager> dedoruzurManager;
    Ref<AnimationSet> nubbinAnimationController, ravorareAnimationController, zizezevaAnimationController,
        dazirozevaAnimationController;
    Ref<Sprite> nubbinBaseSprite, ravorareBaseSprite, zizezevaBaseSprite, dazirozevaBaseSprite;

private:
    void OnActivated() override;
    void Wear(Ref<Sprite> figure, Ref<AnimationSet> animations) const;
};

}  // namespace Nubbin
