#include "hud/relics/RelicTooltip.h"

#include "hud/tooltips/TooltipKeywordDescriptions.h"
#include "hud/tooltips/TooltipUtils.h"
#include "platform/text/Text.h"
#include "platform/ui/RectTransform.h"
#include "run/relics/Relic.h"

using namespace NubbinUI;

void RelicTooltip::Describe(Fields<RelicTooltip>& fields) {
    fields.Add("headerText", &RelicTooltip::headerText).Add("descriptionText", &RelicTooltip::descriptionText);
}
REGISTER_TYPE(RelicTooltip);

void RelicTooltip::SetupTooltip(const Relics::Relic& relic) {
    headerText->SetText(Strings::Translate(relic.nameKey()));
    descriptionText->SetTerm(relic.descKey());
    // The keyword search gets its own English copy of the text, apart from the one on display.
    ShowKeywords(Strings::TranslateInto(Strings::ENGLISH, relic.descKey()));
}

void RelicTooltip::SetupTooltipLocked(const Relics::Relic& relic) {
    headerText->SetText(TooltipUtils::UNKNOWN_NAME);
    descriptionText->SetText(TooltipUtils::TranslateOr(relic.lockedInfoKey(), Relics::Relic::RELIC_LOCKED_BASE_KEY));
    // An empty text has no keywords, so this clears the boxes of the relic shown before.
    ShowKeywords("");
}

void RelicTooltip::ShowTooltip(const Relics::Relic& relic, const RectTransform& icon, Vec2 anchorPoint,
                               bool isUnlocked) {
    Object().SetActive(true);
    if (isUnlocked) {
        SetupTooltip(relic);
    } else {
        SetupTooltipLocked(relic);
    }
    TooltipUtils::PlaceBesideIcon(RectTransform::Of(Object()), icon, anchorPoint);
}

void RelicTooltip::ShowKeywords(const std::string& englishDesc) {
    if (const auto boxes = GetInChildren<OrbDisplay::TooltipKeywordDescriptions>()) boxes->UpdateString(englishDesc);
}
