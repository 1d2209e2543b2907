/*
 * Runs an endless fade on the image, down to a tenth of its opacity in half a second and back
 * again.
 */
#include "hud/bars/ContinuousFlash.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace NubbinUI {

namespace {

constexpr float FAINTEST = 0.1f;
constexpr float FADE_TIME = 0.5f;

}  // namespace

REGISTER_TYPE(ContinuousFlash);

void ContinuousFlash::StartFlash() {
    // Ends an earlier tween, so that two never drive the image together.
    StopFlash();
    _tween = Tweens::Fade(Get<Image>(), FAINTEST, FADE_TIME)->Looped(Tween::FOREVER, Loop::YOYO);
}

void ContinuousFlash::StopFlash() {
    Tweens::Stop(_tween);
    Get<Image>()->color = Color::WHITE;
}

}  // namespace NubbinUI
