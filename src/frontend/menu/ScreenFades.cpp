/*
 * Fades canvas groups in and out, and stops any tween still running on a screen before a new fade
 * starts.
 */
#include "frontend/menu/ScreenFades.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace NubbinUI::ScreenFades {

Ref<Tween> Dismiss(Ref<CanvasGroup> screen, float seconds) {
    screen->interactable = false;
    Tweens::Stop(screen);
    return Tweens::Fade(screen, 0, seconds)->Then(screen.Get(), [screen] { screen->Object().SetActive(false); });
}

void Present(Ref<CanvasGroup> screen, float seconds) {
    screen->interactable = true;
    // The object must be active again, as Dismiss deactivates it at its end.
    screen->Object().SetActive(true);
    Tweens::Stop(screen);
    Tweens::Fade(screen, 1, seconds)->From(0.0f);
}

}  // namespace NubbinUI::ScreenFades
