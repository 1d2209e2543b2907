/*
 * Writes one orb or relic into the panel and sets up the button that confirms it. The public
 * methods choose a term and an UpgradeType for the button, or hide it, and then fill the picture,
 * the level badge and the detail rows. The button is itself an UpgradeOption, so the type set here
 * is the one it reports when clicked. The panel is reused: each filling has to overwrite what the
 * last one left.
 */
#include "world/rewards/UpgradeConfirmationPanel.h"

#include "battle/attacks/Attack.h"
#include "hud/tooltips/OrbUIUtils.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "run/relics/Relic.h"
#include "world/minigame/Reward.h"
#include "world/rewards/UpgradeDetailsManager.h"

using Battle::Attacks::Attack;

namespace NubbinUI::PostBattle {

using UpgradeType = UpgradeOption::UpgradeType;

void UpgradeConfirmationPanel::Describe(Fields<UpgradeConfirmationPanel>& fields) {
    using Self = UpgradeConfirmationPanel;
    fields.Add("_orbImage", &Self::_orbImage)
        .Add("_levelTextHolder", &Self::_levelTextHolder)
        .Add("_confirmationButton", &Self::_confirmationButton)
        .Add("_confirmationText", &Self::_confirmationText)
        .Add("_upgradeDetailsManager", &Self::_upgradeDetailsManager)
        .Add("_orbLevel1Sprite", &Self::_orbLevel1Sprite)
        .Add("_orbLevel2Sprite", &Self::_orbLevel2Sprite)
        .Add("_orbLevel3Sprite", &Self::_orbLevel3Sprite);
}
REGISTER_TYPE(UpgradeConfirmationPanel);

void UpgradeConfirmationPanel::PopulateDataForOrbUpgrade(Orb orb) {
    const auto attack = orb->Get<Attack>();
    const Orb nextLevel = attack->NextLevelPrefab;
    if (nextLevel) {
        // Binds the orb as it is now, not its next level, so listeners to the click receive the
        // orb that is to be upgraded.
        ShowButton("Menu/Upgrade", UpgradeType::UPGRADE_CONFIRMED, orb);
    } else {
        HideButton();
    }
    ShowOrb(orb);
    _upgradeDetailsManager->PopulateUpgradeDetails(attack, nextLevel ? nextLevel->Get<Attack>() : nullptr);
}

void UpgradeConfirmationPanel::PopulateDataForNewOrb(Orb orb) {
    // No orb is bound, and ShowButton then leaves the button's earlier one in place. A listener
    // for this type must learn the new orb from elsewhere than the click event.
    ShowButton("Menu/Add", UpgradeType::NEW_ORB_CONFIRMED);
    PopulateSingleOrbDetails(orb);
}

void UpgradeConfirmationPanel::PopulateDataForRemoveOrb(Orb orb) {
    ShowButton("Menu/Remove", UpgradeType::REMOVE_ORB_CONFIRMED, orb);
    PopulateSingleOrbDetails(orb);
}

void UpgradeConfirmationPanel::PopulateDataForDuplication(Orb orb) {
    ShowButton("Menu/Duplicate", UpgradeType::DUPLICATE_ORB_CONFIRMED, orb);
    PopulateSingleOrbDetails(orb);
}

void UpgradeConfirmationPanel::PopulateDataForInspectOrb(Orb orb) {
    HideButton();
    PopulateSingleOrbDetails(orb);
}

void UpgradeConfirmationPanel::PopulateDataForRelic(Ref<Relics::Relic> relic) {
    ShowButton("Menu/Add", UpgradeType::ACCEPT_RELIC);
    _orbImage->sprite = relic->sprite;
    // Undoes the tint that an orb shown earlier may have left on the picture.
    _orbImage->color = Color::WHITE;
    PopulateOrbLevelDisplay(nullptr);
    _upgradeDetailsManager->PopulateRelicDetails(relic);
}

void UpgradeConfirmationPanel::PopulateDataForReward(const Nubbin::PegMinigame::Reward* reward) {
    // A null reward fails both casts, as does a reward of another kind; the panel then keeps its
    // content.
    if (const auto* orbPrize = dynamic_cast<const Nubbin::PegMinigame::OrbReward*>(reward)) {
        PopulateDataForNewOrb(orbPrize->Orb());
    } else if (const auto* relicPrize = dynamic_cast<const Nubbin::PegMinigame::RelicReward*>(reward)) {
        PopulateDataForRelic(relicPrize->Relic());
    }
}

void UpgradeConfirmationPanel::ShowButton(const char* term, UpgradeType type, Orb boundOrb) const {
    if (!_confirmationButton) return;
    _confirmationButton->SetActive(true);
    _confirmationText->SetTerm(term);
    const auto option = _confirmationButton->Get<UpgradeOption>();
    option->upgradeType = type;
    if (boundOrb) option->SetSpecifiedOrb(boundOrb);
}

void UpgradeConfirmationPanel::HideButton() const {
    if (_confirmationButton) _confirmationButton->SetActive(false);
}

void UpgradeConfirmationPanel::PopulateSingleOrbDetails(Orb orb) const {
    // The callers have set the button by now, so a null orb changes the button but leaves the
    // picture, badge and rows as they were.
    if (!orb) return;
    ShowOrb(orb);
    _upgradeDetailsManager->PopulateSingleOrbDetails(orb->Get<Attack>());
}

void UpgradeConfirmationPanel::ShowOrb(Orb orb) const {
    const auto look = UIUtils::OrbUIUtils::GetOrbVisuals(orb);
    _orbImage->sprite = look.sprite;
    _orbImage->color = look.color;
    PopulateOrbLevelDisplay(orb->Get<Attack>());
}

void UpgradeConfirmationPanel::PopulateOrbLevelDisplay(Ref<Attack> attack) const {
    if (!_levelTextHolder) return;
    // The badge is for orbs that have levels at all: level 1 shows it even without a next level,
    // while level 0 needs a next level to show it. A relic comes in as null and hides it.
    const bool hasLevels = attack && (attack->Level > 0 || attack->NextLevelPrefab);
    _levelTextHolder->Object().SetActive(hasLevels);
    if (!hasLevels) return;
    const int level = attack->Level;
    _levelTextHolder->sprite = level == 1 ? _orbLevel1Sprite : (level == 2 ? _orbLevel2Sprite : _orbLevel3Sprite);
}

}  // namespace NubbinUI::PostBattle
