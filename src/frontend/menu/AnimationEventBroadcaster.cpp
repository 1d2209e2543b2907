/*
 * Makes the two forwarding methods callable by name, so that an animation can reach them and raise
 * their events.
 */
#include "frontend/menu/AnimationEventBroadcaster.h"

namespace Nubbin {

void AnimationEventBroadcaster::Describe(Fields<AnimationEventBroadcaster>& fields) {
    fields.Method("AnimationAction", &AnimationEventBroadcaster::AnimationAction)
        .Method("AnimationFinished", &AnimationEventBroadcaster::AnimationFinished);
}
REGISTER_TYPE(AnimationEventBroadcaster);

}  // namespace Nubbin
