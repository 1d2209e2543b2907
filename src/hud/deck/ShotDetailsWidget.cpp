#include "hud/deck/ShotDetailsWidget.h"

#include "battle/attacks/Attack.h"
#include "battle/flow/BattleController.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/deck/UpcomingOrbDisplay.h"
#include "hud/tooltips/OrbInfoWidget.h"

namespace NubbinUI::OrbDisplay {

void ShotDetailsWidget::Describe(Fields<ShotDetailsWidget>& fields) {
    fields.Base<RollingScroll>().Add("_orbInfoWidget", &ShotDetailsWidget::_orbInfoWidget);
}
REGISTER_TYPE(ShotDetailsWidget);

void ShotDetailsWidget::OnActivated() {
    Listen(BattleController::onOrbAttackEnded, &ShotDetailsWidget::AttackEnded);
    Listen(BattleController::OnOrbDiscarded, &ShotDetailsWidget::HideDetails);
    Listen(DeckInfoManager::onActiveOrbScaleStarted, &ShotDetailsWidget::UpdateDetails);
}

void ShotDetailsWidget::UpdateDetails(Ref<UpcomingOrbDisplay> display) {
    prevOrbData = display;
    UpdateDetailsWithoutAnim();
    RevealScroll();
}

void ShotDetailsWidget::UpdateDetailsWithoutAnim() {
    if (!prevOrbData || !prevOrbData->attack()) return;
    prevOrbData->UpdateDetails();
    _orbInfoWidget->Initialize(prevOrbData->attack());
}

void ShotDetailsWidget::AttackEnded(int persistLevel) {
    const bool orbStays = persistLevel >= -1;
    if (orbStays) {
        UpdateDetailsWithoutAnim();
    } else {
        HideDetails();
    }
}

}  // namespace NubbinUI::OrbDisplay
