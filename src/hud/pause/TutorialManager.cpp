/*
 * Freezes the game for a lesson when a drawn orb carries one that has not been given.
 * `HandleBallDrawn` asks `ShouldPopupTutorial`, which also opens the window and marks the lesson,
 * and then stops time and shows the fade panel. The window's finish event undoes this, and the
 * window's `wasOpenThisFrame` flag follows at the end of that frame.
 */
#include "hud/pause/TutorialManager.h"

#include "frontend/input/TimescaleManager.h"
#include "hud/pause/TutorialElement.h"
#include "hud/pause/TutorialWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "run/deck/DeckManager.h"

namespace Tutorial {

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
    using Self = TutorialManager;
    fields.Add("_tutorialCanvas", &Self::_tutorialCanvas)
        .Add("_tutorialWindowPrefab", &Self::_tutorialWindowPrefab)
        .Add("_fadePanel", &Self::_fadePanel);
}
REGISTER_TYPE(TutorialManager);

void TutorialManager::OnActivated() { Listen(DeckManager::onBallDrawn, &TutorialManager::HandleBallDrawn); }

void TutorialManager::HandleBallDrawn(Ref<SceneObject> orb) {
    const auto element = orb->Get<TutorialElement>();
    // `ShouldPopupTutorial` opens the window as it answers, so it has to come after the checks
    // that can turn the lesson down.
    if (!element || !element->IsEnabled() || !ShouldPopupTutorial(element)) return;
    Time::SetScale(0);
    _paused = true;
    _fadePanel->SetActive(true);
}

bool TutorialManager::ShouldPopupTutorial(Ref<TutorialElement> element) {
    if (Preferences::HasKey(element->prefSaveKey)) return false;
    // Made on first need and kept for later lessons, so the finish handler is added once per
    // window.
    if (!_tutorialWindow) {
        _tutorialWindow =
            Instantiate(_tutorialWindowPrefab, {.parent = _tutorialCanvas->Object()})->Get<TutorialWindow>();
        _tutorialWindow->OnFinishedTutorial.Add(this, &TutorialManager::HandleTutorialFinished);
    }
    _tutorialCanvas->Object().SetActive(true);
    _tutorialWindow->Object().SetActive(true);
    _tutorialWindow->SetData(element);
    // Marked when shown and not when finished, so a lesson that is broken off does not come back.
    Preferences::SetInt(element->prefSaveKey, 1);
    return true;
}

void TutorialManager::HandleTutorialFinished() {
    TimescaleManager::Instance->ReturnToNormalSpeed();
    _paused = false;
    _fadePanel->SetActive(false);
    Run(ReleaseInputAtEndOfFrame());
}

Routine TutorialManager::ReleaseInputAtEndOfFrame() {
    co_await EndOfFrame();
    // Copies `isOpen` instead of clearing the flag, so a window opened again within this frame
    // still counts as open.
    TutorialWindow::wasOpenThisFrame = TutorialWindow::isOpen;
}

}  // namespace Tutorial
