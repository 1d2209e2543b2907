/*
 * Applies the effects of a conversation to the player's health. It reads and writes the two
 * FloatVariables directly, so anything that listens to them, such as the health bar and the death
 * handler, reacts without being called from here. Relics get their say in DamagePlayer and
 * IncreaseMaxHealth, but not in healing or in lowering the maximum.
 */
#include "world/scenarios/DialogueAssetInteractions.h"

#include "platform/conversation/Conversations.h"
#include "run/data/FloatVariable.h"
#include "run/relics/RelicManager.h"

namespace Scenarios {

using Relics::RelicEffect;

void DialogueAssetInteractions::Describe(Fields<DialogueAssetInteractions>& fields) {
    using Self = DialogueAssetInteractions;
    fields.Add("relicManager", &Self::relicManager)
        .Add("playerHealth", &Self::playerHealth)
        .Add("playerMaxHealth", &Self::playerMaxHealth)
        .Method("PopulateDialogueHealthVars", &Self::PopulateDialogueHealthVars)
        .Method("HealPlayer", &Self::HealPlayer)
        .Method("IncreaseMaxHealth", &Self::IncreaseMaxHealth)
        .Method("ReduceMaxHealth", &Self::ReduceMaxHealth)
        .Method("ReduceMaxHealthByHalf", &Self::ReduceMaxHealthByHalf)
        .Method("DamagePlayer", &Self::DamagePlayer)
        .Method("DamagePlayerByDialogueVar", &Self::DamagePlayerByDialogueVar);
}
REGISTER_TYPE(DialogueAssetInteractions);

// Rounds down: a maximum of 75 gives 37, so ReduceMaxHealthByHalf leaves 38.
float DialogueAssetInteractions::HalfMaxHealth() const { return std::floor(playerMaxHealth->Value() / 2); }

void DialogueAssetInteractions::PopulateDialogueHealthVars() const {
    Conversations::SetVariable("currentHealth", playerHealth->Value());
    Conversations::SetVariable("maxHealth", playerMaxHealth->Value());
    Conversations::SetVariable("halfMaxHealth", Math::FloorToInt(HalfMaxHealth()));
}

void DialogueAssetInteractions::HealPlayer(float heal) { playerHealth->Add(heal); }

void DialogueAssetInteractions::IncreaseMaxHealth(float amount) {
    const float gain = relicManager->BoostMaxHealthGain(amount);
    playerMaxHealth->Add(gain);
    // The maximum rises first, so that the health is not held to the old one. Both get the same
    // gain: 50/70 with a gain of 10 becomes 60/80.
    playerHealth->Add(gain);
}

void DialogueAssetInteractions::ReduceMaxHealth(float amount) {
    playerMaxHealth->Subtract(amount);
    playerHealth->Add(0);  // clamps it to the new maximum, and tells the death handler
}

void DialogueAssetInteractions::DamagePlayer(float damage) {
    // Asked first, so that a hit prevented altogether does not also use the relic that lessens
    // damage.
    if (relicManager->AttemptUseRelic(RelicEffect::IMMORTAL)) return;
    // Damage of 0.5 becomes 0, never a negative number that would heal.
    if (relicManager->AttemptUseRelic(RelicEffect::REDUCE_LOST_HEALTH)) damage = std::max(0.0f, damage - 1);
    playerHealth->Subtract(damage);
}

void DialogueAssetInteractions::DamagePlayerByDialogueVar(const std::string& variable) {
    DamagePlayer(Conversations::GetVariable(variable).AsFloat());
}

}  // namespace Scenarios
