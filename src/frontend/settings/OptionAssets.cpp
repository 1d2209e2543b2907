/*
 * Registers the option assets with the fields and methods that content can use, and checks on
 * loading that parallel lists match. A control passes an entry's number to ApplyOption, which the
 * subclasses turn into a setting or a call of their bound event.
 */
#include "frontend/settings/OptionAssets.h"

namespace NubbinUI::SettingsMenu {

void Option::Describe(Fields<Option>& fields) {
    // Registering ApplyOption on the base is enough: it is virtual, so a call through this pointer
    // reaches the subclass's override.
    fields.Add("locStrings", &Option::locStrings)
        .Add("isTranslatable", &Option::isTranslatable)
        .Method("ApplyOption", &Option::ApplyOption);
}
REGISTER_TYPE(Option);

void ScreenModeOption::Describe(Fields<ScreenModeOption>& fields) {
    fields.Base<Option>().Add("screenModes", &ScreenModeOption::screenModes);
}
REGISTER_TYPE(ScreenModeOption);

void ScreenModeOption::OnLoaded() {
    // A mismatch is only logged, and at() in ApplyOption throws for an entry that has no mode.
    if (screenModes.size() == locStrings.size()) return;
    Log::Error("Uneven length in locstrings and options in ScreenModeOptions");
}

namespace Options {

REGISTER_TYPE(ControlModeOption);

void BooleanOption::Describe(Fields<BooleanOption>& fields) {
    fields.Base<Option>().Add("changeSettingAction", &BooleanOption::changeSettingAction);
}
REGISTER_TYPE(BooleanOption);

void FloatOption::Describe(Fields<FloatOption>& fields) {
    fields.Base<Option>()
        .Add("floatValues", &FloatOption::floatValues)
        .Add("changeSettingAction", &FloatOption::changeSettingAction);
}
REGISTER_TYPE(FloatOption);

void FloatOption::OnLoaded() {
    if (floatValues.size() == locStrings.size()) return;
    Log::Error("Uneven length in locstrings and options in FloatOption {}", Name());
}

}  // namespace Options
}  // namespace NubbinUI::SettingsMenu
