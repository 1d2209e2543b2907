#pragma once

#include "platform/scene/Component.h"

namespace NubbinUI::OrbDisplay {

/// A text style, and the key of the "Statuses/" term that explains words written in it.
struct KeywordDescriptionPair {
    static void Describe(Fields<KeywordDescriptionPair>& fields);

    std::string Keyword;
    std::string DescriptionLoc;
};

/// The boxes that explain the keywords of a description.
class TooltipKeywordDescriptions : public Component {
public:
    static void Describe(Fields<TooltipKeywordDescriptions>& fields);

    /// Makes one box for each distinct keyword, and gives their number. It reads the English text in every language.
    int UpdateString(const std::string& englishDesc);

private:
    std::vector<std::string> FindDescriptionKeys(const std::string& englishDesc) const;

    Ref<SceneObject> _keywordDescriptionPrefab;
    Ref<SceneObject> _keywordDescriptionPrefabScreenSpace;
    std::vector<KeywordDescriptionPair> _keywordDescriptionMapping;
};

}  // namespace NubbinUI::OrbDisplay
