#include "hud/pause/ModalPanel.h"

#include "frontend/input/Selection.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

void ModalPanel::Describe(Fields<ModalPanel>& fields) {
    fields.Add("_yesButton", &ModalPanel::_yesButton)
        .Add("_noButton", &ModalPanel::_noButton)
        .Add("_questionText", &ModalPanel::_questionText)
        .Method("ClosePanel", &ModalPanel::ClosePanel);
}
REGISTER_TYPE(ModalPanel);

Ref<ModalPanel> ModalPanel::InScene() {
    for (const auto& root : Scenes::Active()->Roots()) {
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
    _yesButton->onClick.RemoveAll(this);
    _noButton->onClick.RemoveAll(this);
}
