/*
 * Writes an orb's name, damage, crit damage and description into the card's texts, and has the
 * keyword boxes rebuilt from its English description. Showing an orb stores it, so that later
 * damage updates can read its numbers afresh. A locked orb clears it, and those updates then do
 * nothing.
 */
#include "hud/tooltips/OrbCard.h"

#include "battle/attacks/Attack.h"
#include "hud/tooltips/TooltipKeywordDescriptions.h"
#include "hud/tooltips/TooltipUtils.h"
#include "platform/text/Text.h"

namespace NubbinUI::OrbDisplay {

using Battle::Attacks::Attack;

void OrbCard::ShowOrb(Ref<Attack> attack) {
    _attack = attack;
    _nameText->SetText(attack->GetNameWithLevel());
    UpdateDamage();
    std::string description = attack->Description();
    // Drops one closing line break, which would otherwise end the text with an empty line.
    if (description.ends_with('\n')) description.pop_back();
    _descriptionText->SetText(std::move(description));
    ShowKeywords(attack->EnglishDescription());
}

void OrbCard::ShowLockedOrb(const Attack& attack) {
    // With an orb still stored, the next damage update would write its numbers over the question
    // marks.
    _attack = nullptr;
    _nameText->SetText(TooltipUtils::UNKNOWN_NAME);
    for (const auto& number : {_damageText, _critText}) {
        number->SetText("?");
        number->color = _defaultColor;
    }
    _descriptionText->SetText(
        TooltipUtils::TranslateOr("Orbs/" + attack.locNameString + "_desc_locked", Attack::LOCKED_ORB_DESC_BASE_KEY));
    ShowKeywords("");
}

void OrbCard::ShowKeywords(const std::string& englishDesc) {
    if (_keywordDesc) _keywordDescCount = _keywordDesc->UpdateString(englishDesc);
}

void OrbCard::UpdateDamage() {
    if (!_attack) return;
    ShowNumber(*_damageText, _attack->GetModifiedDamagePerPeg(0), _attack->DamagePerPeg);
    ShowNumber(*_critText, _attack->GetModifiedDamagePerPeg(1), _attack->CritDamagePerPeg);
}

void OrbCard::ShowNumber(Text& text, float shown, float base) const {
    text.SetText(fmt::format("{}", shown));
    // A shown 5 against a base of 3 takes the better colour, 2 the worse one, and an equal number
    // the default.
    text.color = shown > base ? _betterColor : (shown < base ? _worseColor : _defaultColor);
}

}  // namespace NubbinUI::OrbDisplay
