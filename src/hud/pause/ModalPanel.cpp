/*
 * Runs one reusable panel for questions and notices. `Choice` and `Notify` both pass through
 * `Open`, which shows the panel, swaps the words, drops the earlier click handlers and refits the
 * text. They add their own handlers after it, as `Open` would remove any added before. While the
 * panel is up, each update turns vertical input into scrolling.
 */
#include "hud/pause/ModalPanel.h"

#include "common/InputAction.h"
#include "frontend/input/Selection.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace {

/// How fast the keys and the pad scroll the words, in notches of the wheel a second.
constexpr float KEY_SCROLL_NOTCHES = 8;

}  // namespace

void ModalPanel::Describe(Fields<ModalPanel>& fields) {
    fields.Add("_yesButton", &ModalPanel::_yesButton)
        .Add("_noButton", &ModalPanel::_noButton)
        .Add("_questionText", &ModalPanel::_questionText)
        .Add("_questionView", &ModalPanel::_questionView)
        .Add("tallestQuestion", &ModalPanel::tallestQuestion)
        .Method("ClosePanel", &ModalPanel::ClosePanel);
}
REGISTER_TYPE(ModalPanel);

Ref<ModalPanel> ModalPanel::InScene() {
    for (const auto& root : Scenes::Active()->Roots()) {
        // Hidden panels count, because closing switches the panel's object off.
        if (const auto panel = root->GetInChildren<ModalPanel>(Search::INCLUDE_INACTIVE)) return panel;
    }
    return nullptr;
}

void ModalPanel::Choice(const std::string& question, Answer yes, Answer no) {
    Open(question, true);
    _yesButton->onClick.Add(this, [this, yes] {
        if (yes) yes();
        ClosePanel();
    });
    // Hides before answering, so if `no` shows this panel again it stays up; the yes handler hides
    // last and would close it.
    _noButton->onClick.Add(this, [this, no] {
        ClosePanel();
        if (no) no();
    });
    Selection::Offer(_yesButton->Object());
}

void ModalPanel::Notify(const std::string& notice) {
    Open(notice, false);
    _yesButton->onClick.Add(this, &ModalPanel::ClosePanel);
}

void ModalPanel::Open(const std::string& text, bool asks) {
    Object().SetActive(true);
    _questionText->SetText(text);
    _noButton->Object().SetActive(asks);
    // Without this, the answers to an earlier question would run again on the next click.
    _yesButton->onClick.RemoveAll(this);
    _noButton->onClick.RemoveAll(this);
    FitQuestion();
}

void ModalPanel::FitQuestion() {
    // The height read below depends on the words just set, so the layout has to run first.
    Canvas::LayOutNow(Object());
    RectTransform& view = _questionView->Rect();
    // At the default limit of 440, words 300 tall get a view of 300, and words 900 tall get 440
    // and scroll.
    view.SetSize({view.Width(), std::min(_questionView->content->Height(), tallestQuestion)});
    _questionView->SetVerticalPosition(1);
}

void ModalPanel::OnUpdate() {
    // Up and down move the selection too, but a notice has only its one button to go to.
    if (const float push = Input::Axis(InputAction::UIVertical); push != 0) {
        // Unscaled time keeps the words scrolling while the time scale is 0. A full push for half
        // a second makes 4 notches.
        _questionView->OnWheel(push * KEY_SCROLL_NOTCHES * Time::UnscaledDelta());
    }
}
