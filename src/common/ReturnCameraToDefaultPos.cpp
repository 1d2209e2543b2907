/*
 * Moves the camera back to its saved position, at once or over time, and raises
 * `onCameraFinishedLerp` on arrival. A timed return that is refused during a pan raises no event.
 */
#include "common/ReturnCameraToDefaultPos.h"

#include "platform/tween/Tweens.h"

namespace {

constexpr float SECONDS_PER_UNIT = 0.5f;
constexpr float LONGEST_RETURN = 1;

}  // namespace

REGISTER_TYPE(ReturnCameraToDefaultPos);

void ReturnCameraToDefaultPos::ReturnToDefault(float duration, bool force) {
    // Cleared before the check below, so a forced return isn't refused.
    if (force) freeCameraMoving = false;
    const Vec2 target = _initialPosition;
    if (duration == 0) {
        Object().SetPosition(target);
        onCameraFinishedLerp();
        return;
    }
    if (freeCameraMoving) return;

    // 1.2 units take 0.6 seconds; from 2 units on, the time stays at 1 second.
    if (duration < 0)
        duration = std::min(SECONDS_PER_UNIT * Math::Distance(Object().Position(), target), LONGEST_RETURN);
    Tweens::Move(Object(), target, duration)->Then(this, [this] { onCameraFinishedLerp(); });
}
