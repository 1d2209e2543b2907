/*
 * Declares the asset that conversations and the scenario health bar use to change the player's
 * health, which lives in the FloatVariables and not here.
 */
#pragma once

#include "platform/content/Asset.h"

class FloatVariable;
namespace Relics {
class RelicManager;
}

namespace Scenarios {

/// What conversations can do to the player's health.
class DialogueAssetInteractions : public Asset {
public:
    static void Describe(Fields<DialogueAssetInteractions>& fields);

    // Copies the values as they are now; after a change of health the conversation sees the old
    // numbers until this runs again.
    void PopulateDialogueHealthVars() const;
    void HealPlayer(float heal);
    void IncreaseMaxHealth(float amount);
    void ReduceMaxHealth(float amount);
    void ReduceMaxHealthByHalf() { ReduceMaxHealth(HalfMaxHealth()); }
    void DamagePlayer(float damage);
    void DamagePlayerByDialogueVar(const std::string& variable);

    Ref<Relics::RelicManager> relicManager;
    Ref<FloatVariable> playerHealth, playerMaxHealth;

private:
    float HalfMaxHealth() const;
};

}  // namespace Scenarios
