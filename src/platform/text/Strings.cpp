/*
 * Finds the text of a term for a language, falls back to English, and fills in the parameters. One
 * shared service holds the index of terms and the current language, and both translation and the
 * check of loaded term fields go through it. A change of language updates that service, then the
 * preferences, then tells the listeners. The audit walks the content directly instead, with the
 * parameter scan and mark-up parser that shown texts also go through.
 */
#include "platform/text/Strings.h"

#include <fmt/core.h>

#include <optional>
#include <set>
#include <unordered_map>

#include "platform/content/Content.h"
#include "platform/core/Service.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Markup.h"
#include "platform/text/TextSettings.h"

namespace {

constexpr std::string_view LANGUAGE_PREFERENCE = "Language";
constexpr std::string_view PARAMETER_OPEN = "{[";
constexpr std::string_view PARAMETER_CLOSE = "]}";

/// The terms and the language in use.
class Tables {
public:
    Tables() : language(Preferences::GetString(LANGUAGE_PREFERENCE)) {
        // Covers a first launch and a stored language that the settings no longer list. `CodeOf`
        // reads only the settings, so it does not call back into this service while it is being
        // built.
        if (Strings::CodeOf(language).empty()) language = Strings::ENGLISH;
    }

    const Node* Find(std::string_view term) {
        // Content can still grow after the first look-up.
        const auto entries = Content::Strings();
        // `_indexed` marks how far earlier calls came, so only new entries are read, which relies
        // on entries being added at the end. A later entry with the same key replaces the earlier
        // one. Growth of the map does not move its nodes, so pointers handed out stay valid.
        for (; _indexed < entries.size(); ++_indexed) _terms[entries[_indexed].key] = entries[_indexed].value;
        const auto found = _terms.find(std::string(term));
        return found == _terms.end() ? nullptr : &found->second;
    }

    std::string language;

private:
    std::unordered_map<std::string, Node> _terms;
    std::size_t _indexed = 0;
};

/// Replaces each parameter by what `valueOf` gives for its name, if anything.
template <class ValueOf>
std::string Fill(std::string_view text, ValueOf valueOf) {
    std::string filled;
    while (true) {
        const std::size_t open = text.find(PARAMETER_OPEN);
        const std::size_t close = text.find(PARAMETER_CLOSE, open);
        // A search that starts at `npos` finds nothing, so this one check covers a missing opening
        // as well as a missing close.
        if (close == std::string_view::npos) return filled += text;
        const std::size_t nameStart = open + PARAMETER_OPEN.size();
        const std::size_t end = close + PARAMETER_CLOSE.size();
        const std::string* value = valueOf(text.substr(nameStart, close - nameStart));
        // Without a value the copy runs to the end of the parameter and leaves it as written. With
        // N as 2, `Level {[N]}!` gives `Level `, then `2`, then the rest. Inserted values are not
        // searched for parameters themselves.
        filled += text.substr(0, value ? open : end);
        if (value) filled += *value;
        text.remove_prefix(end);
    }
}

std::set<std::string_view> ParametersOf(std::string_view text) {
    std::set<std::string_view> names;
    // Uses `Fill` only to visit the names and drops the filled text. The names point into `text`,
    // which must outlive the set.
    Fill(text, [&](std::string_view name) {
        names.insert(name);
        return nullptr;
    });
    return names;
}

// Gives the first fault only, worded to fit the middle of the audit's sentence, as in `is missing
// in Español`.
std::optional<std::string> FindFault(const Node& translations, const std::string& code) {
    if (!translations.IsMap() || !translations[code].IsScalar()) return "is missing";
    const std::string& text = translations[code].Text();
    const Node& english = translations[Strings::CodeOf(Strings::ENGLISH)];
    // Sets are compared, so order and repetition may differ between languages. Without an English
    // text there is nothing to compare with, and the check is passed over.
    if (english.IsScalar() && ParametersOf(text) != ParametersOf(english.Text())) return "has other parameters";
    if (!Markup::IsSound(text)) return "has an unknown or unbalanced tag";
    return std::nullopt;
}

}  // namespace

void Term::Load(const Node& node, const LoadContext&) {
    key = node.IsNone() ? "" : node.Text();
    // An empty key is allowed and means that the field has no term.
    if (!key.empty() && !Strings::Has(key)) node.Fail("expected a term of a strings section, not " + key);
}

std::string Strings::Translate(std::string_view term, const ParameterValues& parameters) {
    return TranslateInto(CurrentLanguage(), term, parameters);
}

std::string Strings::TranslateInto(std::string_view language, std::string_view term,
                                   const ParameterValues& parameters) {
    const Node* translations = Service<Tables>().Find(term);
    if (!translations) return {};
    const Node& translated = (*translations)[CodeOf(language)];
    // The fallback goes term by term, so a half-translated language shows English only in its
    // gaps.
    const Node& text = translated ? translated : (*translations)[CodeOf(ENGLISH)];
    if (!text) return {};
    return Fill(text.Text(), [&](std::string_view name) {
        const auto found = parameters.find(name);
        return found == parameters.end() ? nullptr : &found->second;
    });
}

bool Strings::Has(std::string_view term) { return Service<Tables>().Find(term) != nullptr; }

std::vector<std::string> Strings::Languages() {
    std::vector<std::string> names;
    for (const auto& [name, code] : TextSettings::Get().languages) names.push_back(name);
    return names;
}

// The reference is to the service's own string, which `SetLanguage` overwrites. Whoever wants to
// notice a change must keep a copy, as `Text` does.
const std::string& Strings::CurrentLanguage() { return Service<Tables>().language; }

std::string Strings::CodeOf(std::string_view language) {
    const auto& languages = TextSettings::Get().languages;
    const auto found = languages.find(language);
    return found == languages.end() ? "" : found->second;
}

void Strings::SetLanguage(std::string_view language) {
    if (language == CurrentLanguage() || CodeOf(language).empty()) return;
    // The language must change before the event, because listeners translate into whatever is
    // current then.
    Service<Tables>().language = language;
    Preferences::SetString(LANGUAGE_PREFERENCE, language);
    Preferences::Flush();
    OnLanguageChanged();
}

std::vector<std::string> Strings::Audit() {
    std::vector<std::string> faults;
    for (const auto& [term, translations] : Content::Strings()) {
        const std::string where = translations.Where();
        for (const auto& [language, code] : TextSettings::Get().languages) {
            const auto fault = FindFault(translations, code);
            if (fault) faults.push_back(fmt::format("{}: {} {} in {}", where, term, *fault, language));
        }
        // An unquoted comma cuts a text short and leaves its rest behind as a key.
        if (translations.IsMap() && translations.Entries().size() > TextSettings::Get().languages.size()) {
            faults.push_back(fmt::format("{}: {} has a key that is no language code", where, term));
        }
    }
    return faults;
}
