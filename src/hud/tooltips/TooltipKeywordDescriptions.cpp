/*
 * Looks for styled words in an English description and makes a box for each distinct explanation
 * that the mapping has for them. The number of boxes goes back to the caller, which can use it to
 * work out its size. An empty text just clears the boxes.
 */
#include "hud/tooltips/TooltipKeywordDescriptions.h"

#include <regex>

#include "common/ListExtensions.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"

namespace NubbinUI::OrbDisplay {

namespace {

/// A styled word or phrase, but no styled number with a sign or a point in it. It captures the style.
constexpr const char* KEYWORD_PATTERN = R"(<style=(\w+)>[!\w+][\w\s]+</style)";

}  // namespace

void KeywordDescriptionPair::Describe(Fields<KeywordDescriptionPair>& fields) {
    fields.Add("Keyword", &KeywordDescriptionPair::Keyword)
        .Add("DescriptionLoc", &KeywordDescriptionPair::DescriptionLoc);
}

void TooltipKeywordDescriptions::Describe(Fields<TooltipKeywordDescriptions>& fields) {
    fields.Add("_keywordDescriptionPrefab", &TooltipKeywordDescriptions::_keywordDescriptionPrefab)
        .Add("_keywordDescriptionPrefabScreenSpace", &TooltipKeywordDescriptions::_keywordDescriptionPrefabScreenSpace)
        .Add("_keywordDescriptionMapping", &TooltipKeywordDescriptions::_keywordDescriptionMapping);
}
REGISTER_TYPE(TooltipKeywordDescriptions);

int TooltipKeywordDescriptions::UpdateString(const std::string& englishDesc) {
    // Old boxes go first, so a repeated call replaces them instead of adding to them.
    Object().DestroyChildren();

    const Ref<Canvas> canvas = GetInParents<Canvas>();
    // Without any canvas above it, the screen-space box is used.
    const auto box = canvas && canvas->IsInWorld() ? _keywordDescriptionPrefab : _keywordDescriptionPrefabScreenSpace;
    const std::vector<std::string> keys = FindDescriptionKeys(englishDesc);
    for (const auto& key : keys)
        Instantiate(box, {.parent = Object()})->GetInChildren<Text>()->SetTerm("Statuses/" + key);
    return static_cast<int>(keys.size());
}

std::vector<std::string> TooltipKeywordDescriptions::FindDescriptionKeys(const std::string& englishDesc) const {
    // Built once, on first use. Case is ignored only in finding the tags; the style's name is
    // compared exactly below.
    static const std::regex pattern(KEYWORD_PATTERN, std::regex::icase);

    std::vector<std::string> keys;
    for (std::sregex_iterator match(englishDesc.begin(), englishDesc.end(), pattern), end; match != end; ++match) {
        for (const auto& [keyword, key] : _keywordDescriptionMapping) {
            // Duplicates are judged by key, not by style: two styles with the same key share one
            // box. The loop runs on after a match, so a style listed with two keys gets both. Keys
            // keep the order in which the text first calls for them.
            if (keyword == match->str(1) && !NubbinUtils::ListExtensions::Contains(keys, key)) keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace NubbinUI::OrbDisplay
