/*
 * Turns a lesson's list of text keys into translated pages, one for each key and in the listed
 * order.
 */
#include "hud/pause/TutorialElement.h"

#include "platform/text/Strings.h"

namespace Tutorial {

void TutorialElement::Describe(Fields<TutorialElement>& fields) {
    fields.Add("prefSaveKey", &TutorialElement::prefSaveKey)
        .Add("_tutorialTextLocKey", &TutorialElement::_tutorialTextLocKey);
}
REGISTER_TYPE(TutorialElement);

std::vector<std::string> TutorialElement::TutorialText() const {
    std::vector<std::string> pages;
    // A key `bomb`, say, is looked up as `Tutorial/bomb`.
    for (const auto& key : _tutorialTextLocKey) pages.push_back(Strings::Translate("Tutorial/" + key));
    return pages;
}

}  // namespace Tutorial
