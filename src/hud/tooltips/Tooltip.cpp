/*
 * Fills one tooltip body for an orb, a relic or a status effect, and reports its size with the
 * keyword boxes. Each initialiser first picks the rows that its content uses, then writes the
 * texts and updates the boxes. The size depends on the box count from that last step, so it is to
 * be read after an initialiser has run.
 */
#include "hud/tooltips/Tooltip.h"

#include "battle/attacks/Attack.h"
#include "battle/statuses/StatusEffectData.h"
#include "hud/tooltips/TooltipKeywordDescriptions.h"
#include "hud/tooltips/TooltipUtils.h"
#include "platform/text/Text.h"
#include "platform/ui/RectTransform.h"
#include "run/relics/Relic.h"

namespace NubbinUI {

void Tooltip::Describe(Fields<Tooltip>& fields) {
    fields.Add("EffectData", &Tooltip::EffectData)
        .Add("defaultColor", &Tooltip::_defaultColor)
        .Add("betterColor", &Tooltip::_betterColor)
        .Add("worseColor", &Tooltip::_worseColor)
        .Add("nameText", &Tooltip::_nameText)
        .Add("damageText", &Tooltip::_damageText)
        .Add("critText", &Tooltip::_critText)
        .Add("descriptionText", &Tooltip::_descriptionText)
        .Add("damageInfo", &Tooltip::damageInfo)
        .Add("keywordDesc", &Tooltip::_keywordDesc);
}
REGISTER_TYPE(Tooltip);

// The boxes share one column, so their number does not matter: a body 300 wide becomes 480 with
// one box or with three.
float Tooltip::width() const { return Get<RectTransform>()->Width() + (keywordDescActive() ? KEYWORD_WIDTH : 0); }

float Tooltip::height() const {
    const float body = Get<RectTransform>()->Height();
    if (!keywordDescActive()) return body;
    // A box grows past its usual height when its text needs it.
    const float boxes = _keywordDesc->Get<RectTransform>()->Height();
    // The tallest of the three wins. For a body of 120 and two keywords, the usual heights give
    // 150; if the boxes measure 190, the result is 190.
    return std::max({body, boxes, static_cast<float>(_keywordDescCount) * KEYWORD_HEIGHT});
}

void Tooltip::Initialize(Ref<Battle::Attacks::Attack> attack) {
    ShowRows(Rows::NAME_AND_DAMAGE);
    ShowOrb(attack);
}

void Tooltip::InitializeLocked(Ref<Battle::Attacks::Attack> attack) {
    ShowRows(Rows::NAME_AND_DAMAGE);
    ShowLockedOrb(*attack);
}

void Tooltip::Initialize(const Relics::Relic& relic) {
    ShowRows(Rows::NAME);
    _nameText->SetText(Strings::Translate(relic.nameKey()));
    _descriptionText->SetTerm(relic.descKey());
    ShowKeywords(Strings::TranslateInto(Strings::ENGLISH, relic.descKey()));
}

void Tooltip::InitializeLocked(const Relics::Relic& relic) {
    ShowRows(Rows::NAME);
    _nameText->SetText(TooltipUtils::UNKNOWN_NAME);
    _descriptionText->SetText(TooltipUtils::TranslateOr(relic.lockedInfoKey(), Relics::Relic::RELIC_LOCKED_BASE_KEY));
    ShowKeywords("");
}

void Tooltip::Initialize(Battle::StatusEffects::StatusEffectType type) {
    ShowRows(Rows::DESCRIPTION_ONLY);
    _descriptionText->SetText(Strings::Translate("Statuses/" + EffectData->GetStatusEffectDesc(type)));
    // Status texts get no keyword boxes, and those of an earlier orb or relic must go, or they
    // would still count in the size.
    ShowKeywords("");
}

void Tooltip::ShowRows(Rows rows) {
    // Both rows are set every time, because the same body can be filled again: the name hidden for
    // a status has to return for a relic.
    _nameText->Object().SetActive(rows != Rows::DESCRIPTION_ONLY);
    damageInfo->SetActive(rows == Rows::NAME_AND_DAMAGE);
}

}  // namespace NubbinUI
