#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/TypeInfo.h"
#include "platform/core/Event.h"

/// What stands in for each `{[NAME]}` of a text. A name without a value stays as it is written.
using ParameterValues = std::map<std::string, std::string, std::less<>>;

/// A field that holds a term, so that content with an unknown one is refused.
struct Term {
    void Load(const Node& node, const LoadContext& context);

    std::string key;
};

/// The string tables: every text that a player reads, by its term, from the `strings` sections of the content.
namespace Strings {

inline constexpr std::string_view ENGLISH = "English";

/// Texts that show a term follow by themselves.
inline Event<> OnLanguageChanged;

/// In the current language, or else in English. An unknown term gives an empty text.
///
///     Strings::Translate("Orbs/level_short", {{"ORB_LEVEL", "2"}})
///     Strings::Translate(term, TextParameters::Of(orb))
std::string Translate(std::string_view term, const ParameterValues& parameters = {});
std::string TranslateInto(std::string_view language, std::string_view term, const ParameterValues& parameters = {});
bool Has(std::string_view term);

/// Each language by its own name for itself: "English", "Español".
std::vector<std::string> Languages();
const std::string& CurrentLanguage();
/// "en", "es"; empty for an unknown language.
std::string CodeOf(std::string_view language);
/// Remembered for the next launch. An unknown language, or the current one, changes nothing.
void SetLanguage(std::string_view language);

/// One line for each term that a language lacks, whose parameters differ between languages, or whose mark-up is bad.
std::vector<std::string> Audit();

}  // namespace Strings
