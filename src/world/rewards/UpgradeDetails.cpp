/*
 * Fills one row with a value before and after an upgrade. The description and damage rows first
 * call HideIdleTexts, which decides which texts and whether the arrow show, and then pass their
 * strings to the shared Initialize methods. A row may lack a title, an "after" text or an arrow,
 * but the "before" text must be there, since it is used unchecked.
 */
#include "world/rewards/UpgradeDetails.h"

#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/text/TextParameters.h"
#include "platform/ui/Image.h"

void UpgradeDetails::Describe(Fields<UpgradeDetails>& fields) {
    fields.Add("_titleText", &UpgradeDetails::_titleText)
        .Add("_beforeText", &UpgradeDetails::_beforeText)
        .Add("_afterText", &UpgradeDetails::_afterText)
        .Add("_arrow", &UpgradeDetails::_arrow)
        .Add("upgradedColor", &UpgradeDetails::upgradedColor)
        .Add("downgradedColor", &UpgradeDetails::downgradedColor);
}
REGISTER_TYPE(UpgradeDetails);

void UpgradeDetails::Initialize(const std::string& title, const std::string& before, const std::string& after,
                                float beforeRatio) {
    if (_titleText) _titleText->SetText(title);
    _beforeText->SetText(before);
    if (_afterText) _afterText->SetText(after);
    ColorBefore(beforeRatio);
}

void UpgradeDetails::InitializeWithLocKey(const std::string& title, const std::string& before, const std::string& after,
                                          float beforeRatio) {
    // Blanks the texts and applies the colour first. An empty term is skipped below, and without
    // this step its text would keep the old content.
    Initialize("", "", "", beforeRatio);
    if (_titleText && !title.empty()) _titleText->SetTerm(title);
    if (!before.empty()) _beforeText->SetTerm(before);
    if (_afterText && !after.empty()) _afterText->SetTerm(after);
}

/// An orb without damage of its own has a ratio that is no number, and keeps the plain colour.
void UpgradeDetails::ColorBefore(float ratio) const {
    // Both comparisons are false for a ratio of exactly 1 and for NaN. Neither case resets the
    // colour, so a row once coloured keeps it: 1.5 followed by 1 still shows the raised colour.
    if (ratio > 1) _beforeText->color = upgradedColor;
    if (ratio < 1) _beforeText->color = downgradedColor;
}

void UpgradeDetails::HideIdleTexts(const std::string& before, const std::string& after) const {
    // "5" and "5" show a single text, "5" and "7" show both with the arrow. An empty "before" with
    // a filled "after" shows the latter alone, without the arrow.
    const bool showsAfter = !after.empty() && after != before;
    _beforeText->Object().SetActive(!before.empty());
    if (_afterText) _afterText->Object().SetActive(showsAfter);
    if (_arrow) _arrow->SetActive(showsAfter && !before.empty());
}

REGISTER_TYPE(UpgradeDetailsDescription);

void UpgradeDetailsDescription::InitializeDescription(const std::string& before, const std::string& after) {
    HideIdleTexts(before, after);
    Initialize("", before, after, 1);
}

void UpgradeDetailsDescription::InitializeDescriptionWithLocKey(const std::string& before, const std::string& after) {
    // Compares the terms themselves, not their translations.
    HideIdleTexts(before, after);
    InitializeWithLocKey("", before, after, 1);
}

void UpgradeDetailsDescription::UpdateLocalizationParameters(std::string_view name, const std::string& value) const {
    // Takes in inactive children as well, because HideIdleTexts may have switched off the object
    // that holds a parameter.
    for (const auto& holder : Object().GetAllInChildren<TextParameters>(Search::INCLUDE_INACTIVE)) {
        holder->Set(name, value);
    }
}

namespace NubbinUI::PostBattle {

void UpgradeDetailsDamageIcon::Describe(Fields<UpgradeDetailsDamageIcon>& fields) {
    fields.Base<UpgradeDetails>()
        .Add("dmgImage", &UpgradeDetailsDamageIcon::dmgImage)
        .Add("regularPeg", &UpgradeDetailsDamageIcon::regularPeg)
        .Add("critPeg", &UpgradeDetailsDamageIcon::critPeg);
}
REGISTER_TYPE(UpgradeDetailsDamageIcon);

void UpgradeDetailsDamageIcon::InitWithIcon(bool isCrit, const std::string& before, const std::string& after,
                                            float beforeRatio) {
    dmgImage->sprite = isCrit ? critPeg : regularPeg;
    HideIdleTexts(before, after);
    Initialize("", before, after, beforeRatio);
}

}  // namespace NubbinUI::PostBattle
