/*
 * Shows a running conversation: ConversationPlayer raises OnLine and OnAnswersChanged, and the
 * view rewrites its text or rebuilds its buttons from the player's current state. OnUpdate
 * uncovers the line bit by bit, and a click goes back to the player through Choose. Each answer
 * button swaps its own prompt when the input device or the selection changes. Two small components
 * beside them switch Japanese to plain text and pass an accepted orb on to an animator.
 */
#include "world/scenarios/ConversationView.h"

#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/Selection.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/animation/Animator.h"
#include "platform/conversation/ConversationPlayer.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "world/scenarios/DialogueSystemScenario.h"

namespace {

// Cuts out everything from a '<' to the next '>', so "<b>Hi</b>" becomes "Hi". The search resumes
// at the same index, since the erased text has closed up there. A '<' that is never closed ends
// the loop and stays in the text.
std::string WithoutTags(std::string text) {
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const auto close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

}  // namespace

void ScenarioAnswerButton::Describe(Fields<ScenarioAnswerButton>& fields) {
    fields.Add("buttonTextContainer", &ScenarioAnswerButton::buttonTextContainer)
        .Add("pointerImage", &ScenarioAnswerButton::pointerImage)
        .Add("controllerButtonImage", &ScenarioAnswerButton::controllerButtonImage);
}
REGISTER_TYPE(ScenarioAnswerButton);

void ScenarioAnswerButton::OnActivated() {
    Listen(UI::ControllerInputManager::OnInputTypeChanged, &ScenarioAnswerButton::HandleInputTypeChange);
    HandleInputTypeChange();
}

void ScenarioAnswerButton::HandleInputTypeChange() {
    const bool usesPointer = UI::ControllerInputManager::IsPointerBased();
    pointerImage->SetEnabled(usesPointer);
    // The pointer image shows on all answers while a pointer is in use, but the controller prompt
    // only on the selected one, as the button press applies to that one.
    controllerButtonImage->SetActive(!usesPointer && Selection::Is(Object()));
}

void ConversationView::Describe(Fields<ConversationView>& fields) {
    fields.Add("_player", &ConversationView::_player)
        .Add("_line", &ConversationView::_line)
        .Add("_answerList", &ConversationView::_answerList)
        .Add("_answerPrefab", &ConversationView::_answerPrefab)
        .Add("_charactersPerSecond", &ConversationView::_charactersPerSecond);
}
REGISTER_TYPE(ConversationView);

// The conversation goes on while a relic offer hides this page.
void ConversationView::OnActivated() {
    Listen(_player->OnLine, &ConversationView::ShowLine);
    Listen(_player->OnAnswersChanged, &ConversationView::ShowAnswers);
    // Catches up with whatever the conversation did while this page was inactive. The current line
    // starts again from its first character.
    ShowLine();
    ShowAnswers();
}

void ConversationView::OnUpdate() {
    _charactersShown += _charactersPerSecond * Time::Delta();
    // The count is kept as a fraction and rounded down only for display: at 110 characters per
    // second, a frame of 0.02 seconds adds 2.2, and the 0.2 is carried over.
    _line->visibleCharacters = _isPlain ? Text::ALL_CHARACTERS : Math::FloorToInt(_charactersShown);
}

void ConversationView::UsePlainText() {
    _isPlain = true;
    // The line on display may still hold its tags, so it is set again.
    ShowLine();
}

void ConversationView::ShowLine() {
    _line->SetText(_isPlain ? WithoutTags(_player->Line()) : _player->Line());
    _line->visibleCharacters = 0;
    _charactersShown = 0;
}

void ConversationView::ShowAnswers() {
    _answerList->DestroyChildren();
    for (int i = 0; i < std::ssize(_player->Answers()); ++i) {
        const auto answer = Instantiate(_answerPrefab, {.parent = _answerList});
        answer->buttonTextContainer->SetText(_player->Answers()[i]);
        answer->Get<Button>()->onClick.Add(this, [this, i] { Choose(i); });
    }
    // An open window keeps its selection, so the first answer is not offered over it.
    if (!NubbinUI::GameBlockingWindow::windowOpen()) Selection::Offer(_answerList->Child(0));
}

void ConversationView::Choose(int index) {
    // A click under the pause menu or a window is dropped, not saved for later.
    if (!PauseMenu::Paused && !NubbinUI::GameBlockingWindow::windowOpen()) _player->Choose(index);
}

REGISTER_TYPE(JapaneseTextAnimationSwitch);

void JapaneseTextAnimationSwitch::OnFirstRun() {
    if (Strings::CodeOf(Strings::CurrentLanguage()) == "ja") Get<ConversationView>()->UsePlainText();
    // The language is checked once, after which this component has nothing left to do.
    SetEnabled(false);
}

namespace Scenarios::DoodadInteractions {

REGISTER_TYPE(UpdateAnimatorFromScenarioEvent);

void UpdateAnimatorFromScenarioEvent::OnActivated() {
    Listen(Tarvo::Scenarios::DialogueSystemScenario::OnOrbAccepted,
           [this] { Get<Animator>()->Trigger("OrbAccepted"); });
}

}  // namespace Scenarios::DoodadInteractions
