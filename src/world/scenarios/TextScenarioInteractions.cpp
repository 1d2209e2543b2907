/*
 * Shows one or more relics on buttons and hands the accepted one to the run. Offer activates the
 * object, fills the buttons and queues the selection of the first; OnActivated and OnDeactivated
 * hide and restore the conversation text and keep isOpen in step. Clicks come back through an
 * event shared by the upgrade options: inspecting a relic stages it, accepting adds the staged
 * relic, and both accepting and skipping end the interaction. Inspection therefore has to come
 * before acceptance.
 */
#include "world/scenarios/TextScenarioInteractions.h"

#include "frontend/input/Selection.h"
#include "frontend/input/SubMenuControllerConnection.h"
#include "hud/inventory/InventoryViewController.h"
#include "hud/pause/PauseMenu.h"
#include "hud/relics/RelicIcon.h"
#include "run/relics/RelicManager.h"
#include "world/rewards/UpgradeConfirmationPanel.h"

namespace Scenarios {

void TextScenarioInteractions::Describe(Fields<TextScenarioInteractions>& fields) {
    using Self = TextScenarioInteractions;
    fields.Add("relicManager", &Self::relicManager)
        .Add("mainText", &Self::mainText)
        .Add("relicPanel", &Self::relicPanel)
        .Add("skipRelicButton", &Self::skipRelicButton)
        .Add("upgradeConfirmationPanel", &Self::upgradeConfirmationPanel);
}
REGISTER_TYPE(TextScenarioInteractions);

void TextScenarioInteractions::OnActivated() {
    Listen(NubbinUI::PostBattle::UpgradeOption::OnUpgradeOptionClicked,
           &TextScenarioInteractions::HandleUpgradeOptionClicked);
    mainText->SetActive(false);
    isOpen = true;
}

void TextScenarioInteractions::OnDeactivated() {
    isOpen = false;
    mainText->SetActive(true);
}

void TextScenarioInteractions::OfferRelic(Relics::RelicRarity rarity, int numChoices) {
    Offer(relicManager->GetMultipleRelicsOfRarity(numChoices, rarity), true);
}

void TextScenarioInteractions::Offer(const std::vector<Ref<Relics::Relic>>& relics, bool skippable) {
    Object().SetActive(true);
    relicPanel->SetActive(true);
    skipRelicButton->SetActive(skippable);
    // Inactive icons are searched too, since an earlier, smaller offer may have hidden their
    // buttons. With three icons and one relic, button 0 is filled and shown while 1 and 2 are
    // hidden; relics beyond the number of icons get no button.
    const auto icons = relicPanel->GetAllInChildren<RelicIcon>(Search::INCLUDE_INACTIVE);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i]->Object().Parent()->SetActive(i < relics.size());
        if (i < relics.size()) icons[i]->SetRelic(relics[i]);
    }
    // The panel needs at least one icon, because at(0) throws on an empty list.
    Run(SelectNextFrame(icons.at(0)->Object().Parent()));
}

Routine TextScenarioInteractions::SelectNextFrame(Ref<SceneObject> button) {
    co_await NextFrame();
    Selection::Offer(button);
}

void TextScenarioInteractions::HandleUpgradeOptionClicked(UpgradeType type, Ref<SceneObject> clickedButton,
                                                          Ref<SceneObject> chosen) {
    // Clicks that arrive while another window covers the panel are dropped, so they can't accept
    // or skip a relic.
    if (PauseMenu::Paused || NubbinUI::InventoryViewController::isOpen) return;
    switch (type) {
        case UpgradeType::INSPECT_RELIC:
            RelicIcon::HideTooltip(false);
            return ShowRelicDetails(clickedButton, clickedButton->GetInChildren<RelicIcon>()->relic);
        case UpgradeType::ACCEPT_RELIC:
            RelicIcon::HideTooltip(false);
            upgradeConfirmationPanel->Object().SetActive(false);
            relicManager->AddRelic(_stagedRelic);
            return EndInteraction();
        case UpgradeType::SKIP: return EndInteraction();
        case UpgradeType::UPGRADE_CONFIRMED: return Log::Info("Upgrade orb confirmed!! {}", chosen->Name());
        case UpgradeType::REMOVE_ORB_CONFIRMED: return Log::Info("Remove orb confirmed!! {}", chosen->Name());
        default: return;
    }
}

void TextScenarioInteractions::ShowRelicDetails(Ref<SceneObject> clickedButton, Ref<Relics::Relic> relic) {
    upgradeConfirmationPanel->Object().SetActive(true);
    upgradeConfirmationPanel->PopulateDataForRelic(relic);
    upgradeConfirmationPanel->Get<NubbinUI::ControllerSupport::SubMenuControllerConnection>()->setActiveOnReturn =
        clickedButton;
    _stagedRelic = relic;
}

void TextScenarioInteractions::EndInteraction() {
    // Listeners run before the object is deactivated, so they still find isOpen true and the text
    // hidden.
    OnInteractionComplete();
    Object().SetActive(false);
}

}  // namespace Scenarios
