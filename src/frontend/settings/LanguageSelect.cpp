/*
 * Builds a sorted list of languages on activation, finds the current one, and steps round the list
 * with the arrow buttons or the horizontal axis. Changes go through UpdateLanguage, which switches
 * the language and stores it before raising the static event, so listeners find the new one in
 * place. Activation takes the same path, so the event also fires when the control merely appears.
 */
#include "frontend/settings/LanguageSelect.h"

#include "common/InputAction.h"
#include "frontend/input/Selection.h"
#include "frontend/settings/SettingsManager.h"
#include "frontend/settings/StickSteps.h"
#include "platform/input/Input.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace NubbinUI {
namespace {

constexpr float STICK_THRESHOLD = 0.05f;

}  // namespace

void LanguageSelect::Describe(Fields<LanguageSelect>& fields) {
    using Self = LanguageSelect;
    fields.Add("warningText", &Self::warningText)
        .Add("languageText", &Self::languageText)
        .Add("completedLanguages", &Self::completedLanguages)
        .Add("leftArrow", &Self::leftArrow)
        .Add("rightArrow", &Self::rightArrow)
        .Add("blockedLanguages", &Self::blockedLanguages)
        .Add("_wishlistText", &Self::_wishlistText);
}
REGISTER_TYPE(LanguageSelect);

void LanguageSelect::OnActivated() {
    _languages = Strings::Languages();
    std::ranges::sort(_languages);
    for (const auto& blocked : blockedLanguages) std::erase(_languages, blocked);
    const auto current = std::ranges::find(_languages, Strings::CurrentLanguage());
    // A current language that has been blocked falls back to the first entry, and UpdateLanguage
    // then really switches to it.
    _currentLanguage = current == _languages.end() ? 0 : static_cast<int>(current - _languages.begin());
    UpdateLanguage();

    Listen(leftArrow->onClick, &LanguageSelect::PrevLanguage);
    Listen(rightArrow->onClick, &LanguageSelect::NextLanguage);
}

void LanguageSelect::OnUpdate() {
    const float axis = Input::Axis(InputAction::UIHorizontal);
    const bool pushed = std::abs(axis) > STICK_THRESHOLD && Selection::Is(Object());
    // The exchange stores this frame's state and returns the last one, so a held axis steps once
    // and must be let go before it steps again.
    if (!std::exchange(_inputLock, pushed) && pushed) Step(axis > 0 ? 1 : -1);
}

void LanguageSelect::Step(int step) {
    const int count = static_cast<int>(_languages.size());
    // Adding count keeps the sum from going negative: with 5 languages, 0 - 1 + 5 gives 4, the
    // last one, and 4 + 1 + 5 wraps to 0.
    _currentLanguage = (_currentLanguage + step + count) % count;
    UpdateLanguage();
    if (_wishlistText) _wishlistText->SetActive(false);
    PlayStepSound();
}

void LanguageSelect::UpdateLanguage() {
    const std::string& language = _languages.at(_currentLanguage);
    languageText->SetText(language);
    Strings::SetLanguage(language);
    SettingsManager::Instance->Language = language;
    warningText->SetActive(std::ranges::count(completedLanguages, language) == 0);
    OnLanguageChangeAction();
}

}  // namespace NubbinUI
