/*
 * Checks the texts of a conversation and picks the wording to show; in both, a `term` entry takes
 * precedence over the languages.
 */
#include "platform/conversation/ConversationText.h"

#include "platform/content/Values.h"
#include "platform/text/Strings.h"

void CheckConversationText(const Node& text) {
    if (text["term"]) {
        text.AllowOnly({"term"});
        Values::Read<Term>(text["term"]);
        return;
    }
    const std::vector<std::string> languages = Strings::Languages();
    for (const std::string& language : languages) text.Require(Strings::CodeOf(language)).Text();
    // Every language was found above, so a surplus means a stray key: with two languages, three
    // entries fail.
    if (text.Entries().size() > languages.size()) {
        text.Fail("expected only a wording for each language (one with a comma needs quotes)");
    }
}

std::string TranslateConversationText(const Node& text) {
    if (text["term"]) return Strings::Translate(text["term"].Text());
    return text[Strings::CodeOf(Strings::CurrentLanguage())].Text();
}
