/*
 * Steps through a list of texts with two arrows or the stick, and hands each choice on through the
 * virtual ApplyOption. Both inputs end in Scroll, which shows the neighbouring entry and then
 * applies it. The subclasses' ShowOption goes to ShowEntry alone, so putting a stored setting on
 * show raises no change event.
 */
#include "frontend/settings/CarouselOptions.h"

#include "platform/text/Text.h"
#include "platform/ui/Button.h"

namespace NubbinUI::SettingsMenu::Options {

void CarouselOptions::Describe(Fields<CarouselOptions>& fields) {
    using Self = CarouselOptions;
    fields.Add("locStrings", &Self::locStrings)
        .Add("isTranslatable", &Self::isTranslatable)
        .Add("_leftArrow", &Self::_leftArrow)
        .Add("_rightArrow", &Self::_rightArrow)
        .Add("_optionText", &Self::_optionText);
}
REGISTER_TYPE(CarouselOptions);
REGISTER_TYPE(CarouselOptionsBoolean);
REGISTER_TYPE(CarouselOptionsInt);

void CarouselOptions::OnActivated() {
    Listen(_leftArrow->onClick, &CarouselOptions::ScrollOptionLeft);
    Listen(_rightArrow->onClick, &CarouselOptions::ScrollOptionRight);
}

void CarouselOptions::OnUpdate() {
    const int step = _stick.Step(Object());
    // An arrow that is switched off marks an end of the list, so a push that way neither applies
    // the entry again nor plays the sound.
    if (step != 0 && (step < 0 ? _leftArrow : _rightArrow)->Object().IsActive()) Scroll(step);
}

void CarouselOptions::Scroll(int step) {
    ShowEntry(_displayedOptionIndex + step);
    ApplyOption(_displayedOptionIndex);
    PlayStepSound();
}

void CarouselOptions::ShowEntry(int index) {
    const int last = static_cast<int>(locStrings.size()) - 1;
    // With three entries, 3 becomes 2 and -1 becomes 0. An empty list has no valid index, and at()
    // then throws.
    _displayedOptionIndex = Math::Clamp(index, 0, last);
    const std::string& entry = locStrings.at(_displayedOptionIndex);
    isTranslatable ? _optionText->SetTerm(entry) : _optionText->SetText(entry);
    _leftArrow->Object().SetActive(_displayedOptionIndex > 0);
    _rightArrow->Object().SetActive(_displayedOptionIndex < last);
}

void CarouselOptionsFloat::Describe(Fields<CarouselOptionsFloat>& fields) {
    fields.Base<CarouselOptions>().Add("FloatValues", &CarouselOptionsFloat::FloatValues);
}
REGISTER_TYPE(CarouselOptionsFloat);

void CarouselOptionsFloat::OnLoaded() {
    // A mismatch is only logged. With three texts and two values, scrolling to entry 2 makes at()
    // in ApplyOption throw.
    if (FloatValues.size() == locStrings.size()) return;
    Log::Error("Uneven length in locstrings and options in CarouselFloatOption {}", Object().Name());
}

void CarouselOptionsFloat::ShowOption(float value) {
    const auto found = std::ranges::find(FloatValues, value);
    // The match is exact, so a value that differs by a rounding error also shows entry 0, while
    // the setting itself stays as it was.
    ShowEntry(found == FloatValues.end() ? 0 : static_cast<int>(found - FloatValues.begin()));
}

}  // namespace NubbinUI::SettingsMenu::Options
