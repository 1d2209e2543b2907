/*
 * Turns an amount of damage into a camera shake, scaled by the player's setting. ShakeProfile does
 * the sum for any object, and ScreenShaker applies it to its own object with its own values.
 */
#include "run/health/ScreenShaker.h"

#include "frontend/settings/SettingsManager.h"
#include "platform/tween/Tweens.h"

namespace Battle {

void ShakeProfile::Shake(Ref<SceneObject> camera, float damage) const {
    const float setting = SettingsManager::Instance ? SettingsManager::Instance->ScreenshakeInstensity : 1;
    // With a setting of 1, a reference of 50 and the player's defaults, 25 damage gives 0.5:
    // strength 0.5 and a duration of 0.9, halfway from 0.7 to 1.1. The strength stops growing at
    // 2.5, reached at 125 damage.
    const float intensity = setting * damage / intensityReference;
    Tweens::Shake(camera, Vec2(std::min(intensity * intensityBase, intensityMax)),
                  Math::Lerp(durationMin, durationMax, intensity));
}

void ScreenShaker::Describe(Fields<ScreenShaker>& fields) {
    fields.Add("screenShakeDurationMin", &ScreenShaker::screenShakeDurationMin)
        .Add("screenShakeDurationMax", &ScreenShaker::screenShakeDurationMax)
        .Add("screenShakeIntensityBase", &ScreenShaker::screenShakeIntensityBase)
        .Add("screenShakeIntensityMax", &ScreenShaker::screenShakeIntensityMax)
        .Add("screenShakeIntensityReference", &ScreenShaker::screenShakeIntensityReference);
}
REGISTER_TYPE(ScreenShaker);

void ScreenShaker::BulkDamageScreenShake(float damage) {
    if (blocked) return;
    // The running shake must stop before the position is restored, or it could move the camera
    // again. Starting from the position kept at creation prevents repeated hits from adding up to
    // a drift.
    Tweens::Stop(Object());
    Object().SetPosition(_initialCameraPos);
    const ShakeProfile profile{screenShakeDurationMin, screenShakeDurationMax, screenShakeIntensityBase,
                               screenShakeIntensityMax, screenShakeIntensityReference};
    profile.Shake(Object(), damage);
}

}  // namespace Battle
