#pragma once

#include "platform/scene/Component.h"

namespace Nubbin {

/// Passes on the two events of a character's animation: its decisive moment and its end.
class AnimationEventBroadcaster : public Component {
public:
    static void Describe(Fields<AnimationEventBroadcaster>& fields);

    void AnimationAction() { OnAnimationAction(); }
    void AnimationFinished() { OnAnimationFinished(); }

    Event<> OnAnimationAction;
    Event<> OnAnimationFinished;
};

}  // namespace Nubbin
