#pragma once

#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class Button;
class Text;

namespace Tutorial {

class TutorialElement;

/// Shows a lesson page by page. Nothing can pause the game while it is open.
class TutorialWindow : public Component {
public:
    static inline bool& isOpen = ClassWide(false);
    /// Stays set to the end of the frame in which the window closes.
    static inline bool& wasOpenThisFrame = ClassWide(false);

    static void Describe(Fields<TutorialWindow>& fields);

    Event<> OnFinishedTutorial;

    void SetData(Ref<TutorialElement> element);
    void NextPage() { TurnTo(_currentPage + 1); }
    void PreviousPage() { TurnTo(_currentPage - 1); }
    void FinishTutorial();

private:
    void TurnTo(int page);
    void ShowPage();
    void SelectForwardButton();

    Ref<Text> _mainText, _pagesText;
    Ref<Button> _nextPageButton, _previousPageButton, _finishTutorialButton;
    std::vector<std::string> _tutorialText;
    int _currentPage = 0;
    int _maxPage = 0;
};

}  // namespace Tutorial
