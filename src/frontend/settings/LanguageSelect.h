#pragma once

#include "platform/scene/Component.h"

class Button;
class Text;

namespace NubbinUI {

/// Steps through the languages, and switches to each at once.
class LanguageSelect : public Component {
public:
    static inline Event<> OnLanguageChangeAction;

    static void Describe(Fields<LanguageSelect>& fields);

    /// Shown for a language that is not among the `completedLanguages`.
    Ref<SceneObject> warningText;
    Ref<Text> languageText;
    std::vector<std::string> completedLanguages{"English"};
    Ref<Button> leftArrow, rightArrow;
    std::vector<std::string> blockedLanguages;

    void NextLanguage() { Step(1); }
    void PrevLanguage() { Step(-1); }

private:
    void OnActivated() override;
    void OnUpdate() override;

    void Step(int step);
    void UpdateLanguage();

    std::vector<std::string> _languages;
    int _currentLanguage = 0;
    bool _inputLock = false;
    /// Optional: a notice that goes when the player changes the language.
    Ref<SceneObject> _wishlistText;
};

}  // namespace NubbinUI
