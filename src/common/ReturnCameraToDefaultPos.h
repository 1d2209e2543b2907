#pragma once

#include "platform/scene/Component.h"

/// Remembers where the camera belongs, and brings it back after a shake or a pan.
class ReturnCameraToDefaultPos : public Component {
public:
    Vec3 initialPosition() const { return _initialPosition; }
    void SetNewDefaultPosition() { _initialPosition = Object().Position(); }
    /// A duration of 0 snaps; a negative one is worked out from the distance. `force` ends a pan by hand.
    void ReturnToDefault(float duration, bool force = false);

    Event<> onCameraFinishedLerp;
    /// While the player pans the camera, a timed return does nothing.
    bool freeCameraMoving = false;

private:
    void OnCreated() override { SetNewDefaultPosition(); }

    Vec3 _initialPosition;
};
