/*
 * Pages through a lesson's texts and keeps the class-wide flags that tell whether one is open.
 * `SetData` has to come first, as it loads the pages and sets the bound that `TurnTo` checks.
 * `ShowPage` then fits the text, the counter and the three buttons to the current page.
 */
#include "hud/pause/TutorialWindow.h"

#include "frontend/input/Selection.h"
#include "hud/pause/PauseMenu.h"
#include "hud/pause/TutorialElement.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace Tutorial {

void TutorialWindow::Describe(Fields<TutorialWindow>& fields) {
    using Self = TutorialWindow;
    fields.Add("_mainText", &Self::_mainText)
        .Add("_pagesText", &Self::_pagesText)
        .Add("_nextPageButton", &Self::_nextPageButton)
        .Add("_previousPageButton", &Self::_previousPageButton)
        .Add("_finishTutorialButton", &Self::_finishTutorialButton)
        .Method("NextPage", &Self::NextPage)
        .Method("PreviousPage", &Self::PreviousPage)
        .Method("FinishTutorial", &Self::FinishTutorial);
}
REGISTER_TYPE(TutorialWindow);

void TutorialWindow::SetData(Ref<TutorialElement> element) {
    _tutorialText = element->TutorialText();
    _currentPage = 0;
    // 3 texts give 2, so the counter starts at "1/3" and the finish button takes the place of the
    // next button at index 2.
    _maxPage = static_cast<int>(_tutorialText.size()) - 1;
    ShowPage();
    SelectForwardButton();
    PauseMenu::PauseBlock = true;
    isOpen = wasOpenThisFrame = true;
}

void TutorialWindow::TurnTo(int page) {
    // `NextPage` and `PreviousPage` check nothing themselves; a step past either end is dropped
    // here.
    if (page < 0 || page > _maxPage) return;
    _currentPage = page;
    ShowPage();
    const auto selected = Selection::Current();
    // The last page moves the selection to the finish button. Elsewhere it moves only if the
    // selected button has gone, as the previous button does on page one.
    if (page == _maxPage || !selected || !selected->IsActive()) SelectForwardButton();
}

void TutorialWindow::ShowPage() {
    _mainText->SetText(_tutorialText.at(_currentPage));
    if (_pagesText) _pagesText->SetText(fmt::format("{}/{}", _currentPage + 1, _maxPage + 1));
    _previousPageButton->Object().SetActive(_currentPage > 0);
    _nextPageButton->Object().SetActive(_currentPage < _maxPage);
    _finishTutorialButton->Object().SetActive(_currentPage == _maxPage);
}

void TutorialWindow::SelectForwardButton() {
    SceneObject& button = (_currentPage < _maxPage ? _nextPageButton : _finishTutorialButton)->Object();
    Selection::Set(button);
    Selection::Remember(button);
}

void TutorialWindow::FinishTutorial() {
    PauseMenu::PauseBlock = false;
    isOpen = false;
    // `wasOpenThisFrame` is still set here; on this event `TutorialManager` arranges to lower it
    // at the end of the frame.
    OnFinishedTutorial();
    Object().SetActive(false);
}

}  // namespace Tutorial
