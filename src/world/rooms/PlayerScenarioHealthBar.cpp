/*
 * Keeps the slider and the text in step with the two health variables, and hands requests for
 * damage to DialogueAssetInteractions, whose change to the health comes back here through
 * onValueChanged.
 */
#include "world/rooms/PlayerScenarioHealthBar.h"

#include "hud/bars/UpdateSlider.h"
#include "platform/text/Text.h"
#include "run/data/FloatVariable.h"
#include "run/health/PlayerHealthController.h"
#include "world/scenarios/DialogueAssetInteractions.h"

namespace Nubbin {

void PlayerScenarioHealthBar::Describe(Fields<PlayerScenarioHealthBar>& fields) {
    fields.Add("playerHealth", &PlayerScenarioHealthBar::playerHealth)
        .Add("playerMaxHealth", &PlayerScenarioHealthBar::playerMaxHealth)
        .Add("healthText", &PlayerScenarioHealthBar::healthText)
        .Add("_soInteractions", &PlayerScenarioHealthBar::_soInteractions);
}
REGISTER_TYPE(PlayerScenarioHealthBar);

void PlayerScenarioHealthBar::OnActivated() {
    Listen(Battle::PlayerHealthController::OnExternalDamageRequested, &PlayerScenarioHealthBar::DealDamage);
    Listen(playerHealth->onValueChanged, &PlayerScenarioHealthBar::UpdateHealth);
    Listen(playerMaxHealth->onValueChanged, &PlayerScenarioHealthBar::UpdateHealth);
}

void PlayerScenarioHealthBar::UpdateHealth() {
    const float maximum = playerMaxHealth->Value();
    // When the maximum drops below the current health, the health follows: 50 with a new maximum
    // of 40 shows as 40/40.
    if (playerHealth->Value() > maximum) playerHealth->Set(maximum);
    // A maximum of zero gives an empty bar instead of a division by zero.
    Get<UpdateSlider>()->UpdateSize(maximum > 0 ? playerHealth->Value() / maximum : 0);
    healthText->SetText(fmt::format("{}/{}", playerHealth->Value(), maximum));
}

// Goes through DamagePlayer so that relics which prevent or lessen damage count here too.
void PlayerScenarioHealthBar::DealDamage(float amount) { _soInteractions->DamagePlayer(amount); }

}  // namespace Nubbin
