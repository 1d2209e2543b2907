#pragma once

#include "platform/scene/Component.h"

namespace Battle {

/// How long and how hard the camera shakes for an amount of damage.
struct ShakeProfile {
    /// Shakes the object, as much as the player's settings allow.
    void Shake(Ref<SceneObject> camera, float damage) const;

    float durationMin;
    float durationMax;
    float intensityBase;
    float intensityMax;
    /// The damage that shakes for the longest time.
    float intensityReference;
};

/// Shakes the camera when enemies take heavy damage.
class ScreenShaker : public Component {
public:
    static void Describe(Fields<ScreenShaker>& fields);

    void BulkDamageScreenShake(float damage);

    /// Holds back every shake, the player's and the enemies' too.
    bool blocked = false;
    float screenShakeDurationMin = 0.7f;
    float screenShakeDurationMax = 1.1f;
    float screenShakeIntensityBase = 1.65f;
    float screenShakeIntensityMax = 3.2f;
    float screenShakeIntensityReference = 275;

private:
    void OnCreated() override { _initialCameraPos = Object().Position(); }

    Vec3 _initialCameraPos;
};

}  // namespace Battle
