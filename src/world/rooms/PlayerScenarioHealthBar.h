#pragma once

#include "platform/scene/Component.h"

class FloatVariable;
class Text;
namespace Scenarios {
class DialogueAssetInteractions;
}

namespace Nubbin {

/// The player's health bar outside battle. It also turns requests for damage into lost health.
class PlayerScenarioHealthBar : public Component {
public:
    static void Describe(Fields<PlayerScenarioHealthBar>& fields);

    Ref<FloatVariable> playerHealth, playerMaxHealth;
    Ref<Text> healthText;

private:
    void OnActivated() override;
    void OnFirstRun() override { UpdateHealth(); }

    void UpdateHealth();
    void DealDamage(float amount);

    Ref<Scenarios::DialogueAssetInteractions> _soInteractions;
};

}  // namespace Nubbin
