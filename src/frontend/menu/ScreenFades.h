#pragma once

#include "platform/core/Ref.h"

class CanvasGroup;
class Tween;

/// How the screens of the menu give way to each other.
namespace NubbinUI::ScreenFades {

/// Fades a screen out, and hides it at the end. It takes no presses meanwhile.
Ref<Tween> Dismiss(Ref<CanvasGroup> screen, float seconds);
void Present(Ref<CanvasGroup> screen, float seconds);

}  // namespace NubbinUI::ScreenFades
