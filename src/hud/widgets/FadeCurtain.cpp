/*
 * Three components that fade by tweening alpha. FadeCurtain does so on request through methods
 * that are also registered by name, FadeInAndHide once on its first run, and CanvasFadeIn on each
 * activation.
 */
#include "hud/widgets/FadeCurtain.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace NubbinUI {
namespace {

constexpr float FADE_TIME = 0.5f;

}  // namespace

void FadeCurtain::Describe(Fields<FadeCurtain>& fields) {
    fields.Add("_fadeImg", &FadeCurtain::_fadeImg)
        .Method("FadeIn", &FadeCurtain::FadeIn)
        .Method("FadeInAndLoadScene", &FadeCurtain::FadeInAndLoadScene)
        .Method("FadeOut", &FadeCurtain::FadeOut)
        .Method("FadeOutAndDisableObj", &FadeCurtain::FadeOutAndDisableObj)
        .Method("DisableImage", &FadeCurtain::DisableImage);
}
REGISTER_TYPE(FadeCurtain);

void FadeCurtain::OnActivated() {
    if (!_fadeImg) _fadeImg = Get<Image>();
    _fadeImg->color = Color::CLEAR;
}

void FadeCurtain::FadeIn(float alpha) {
    // DisableImage may have switched the image off after an earlier fade.
    _fadeImg->SetEnabled(true);
    Tweens::Fade(_fadeImg, alpha, FADE_TIME)->From(0.0f);
}

void FadeCurtain::FadeInAndLoadScene(const std::string& scene) {
    // The scene name is captured by value, because the load happens only after the fade, when the
    // caller's string may be gone.
    Tweens::Fade(_fadeImg, 1, FADE_TIME)->From(0.0f)->Then(this, [scene] { Scenes::Load(scene); });
}

void FadeCurtain::FadeOut() { Tweens::Fade(_fadeImg, 0, FADE_TIME)->From(1.0f); }

void FadeCurtain::FadeOutAndDisableObj() {
    // A fade that is still running is stopped, and the new one has no starting value, so the sheet
    // clears from whatever alpha it had reached instead of jumping to full.
    Tweens::Stop(_fadeImg);
    Tweens::Fade(_fadeImg, 0, FADE_TIME)->Then(this, &FadeCurtain::DisableImage);
}

void FadeCurtain::DisableImage() { _fadeImg->SetEnabled(false); }

}  // namespace NubbinUI

void FadeInAndHide::Describe(Fields<FadeInAndHide>& fields) { fields.Add("fadeTime", &FadeInAndHide::fadeTime); }
REGISTER_TYPE(FadeInAndHide);

void FadeInAndHide::OnFirstRun() {
    const auto image = Get<Image>();
    const auto hide = [image] { image->SetEnabled(false); };
    image->SetEnabled(true);
    // The image is hidden both when the fade ends and when something stops it, so it cannot be
    // left half covering the scene.
    Tweens::Fade(image, 0, fadeTime)->From(1.0f)->Then(this, hide)->IfStopped(image.Get(), hide);
}

void CanvasFadeIn::Describe(Fields<CanvasFadeIn>& fields) { fields.Add("fadeTime", &CanvasFadeIn::fadeTime); }
REGISTER_TYPE(CanvasFadeIn);

// Runs on unscaled time, so a group that appears while the game is paused still fades in.
void CanvasFadeIn::OnActivated() { Tweens::Fade(Get<CanvasGroup>(), 1, fadeTime)->From(0.0f)->Unscaled(); }
