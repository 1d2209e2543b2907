/*
 * Deals a shuffled list of amounts out to the slots, at the start and after each turn, and applies
 * the matching amount when an orb drops through a slot. BattleTurnComplete leaves the order in
 * _slotMultipliersRelicAmounts, and SlotActivated reads it by slot index, so the index of each
 * slot must equal its place in slotTriggers. The multipliers and the portal share this one list.
 * Separate events place and remove the inhale zone.
 */
#include "board/slots/SpecialSlotController.h"

#include "battle/flow/BattleController.h"
#include "battle/navigation/SlotManager.h"
#include "board/slots/ForceFields.h"
#include "board/slots/SlotTrigger.h"
#include "common/ListExtensions.h"
#include "run/health/PlayerHealthController.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

namespace Battle {

using NubbinUtils::ListExtensions::Shuffle;
using Relics::RelicEffect;

namespace {

// The list holds this value once, so a deal marks one place for the portal. With both relics that
// slot burns too, as the amount is negative.
constexpr float PORTAL_AMOUNT = -1;

}  // namespace

void SpecialSlotController::Describe(Fields<SpecialSlotController>& fields) {
    fields.Add("dedoruzurManager", &SpecialSlotController::dedoruzurManager)
        .Add("relicManager", &SpecialSlotController::relicManager)
        .Add("slotTriggers", &SpecialSlotController::slotTriggers)
        .Add("bottomPortalColor", &SpecialSlotController::bottomPortalColor);
}
REGISTER_TYPE(SpecialSlotController);

void SpecialSlotController::OnActivated() {
    Listen(BattleController::OnTurnComplete, &SpecialSlotController::BattleTurnComplete);
    Listen(SlotTrigger::onSlotTriggerActivated, &SpecialSlotController::SlotActivated);
    Listen(PlaceInhaleZoneRequest, &SpecialSlotController::MoveInhaleZone);
    Listen(RemoveInhaleZoneRequest, &SpecialSlotController::RemoveInhaleZone);
}

void SpecialSlotController::OnFirstRun() {
    if (relicManager->RelicEffectActive(RelicEffect::SLOT_MULTIPLIERS)) {
        for (const auto& group : Object().GetAllInChildren<SlotManager>()) group->ConfigureForBattle();
    }
    // The first turn has no completed turn before it, so its deal is made here.
    BattleTurnComplete();
}

void SpecialSlotController::BattleTurnComplete() {
    auto& amounts = _slotMultipliersRelicAmounts;
    const bool hasMultipliers = relicManager->RelicEffectActive(RelicEffect::SLOT_MULTIPLIERS);
    const bool hasPortal = relicManager->RelicEffectActive(RelicEffect::SLOT_PORTAL);
    // Two of the five amounts are negative, so one shuffle makes the middle slot burn in 2 of 5
    // deals. With the second shuffle that falls to 4 in 25.
    Shuffle(amounts);
    // Most orbs end in the middle, so that slot gets a second chance not to burn.
    if (hasMultipliers && amounts[amounts.size() / 2] < 0) Shuffle(amounts);

    // The shorter of the two lists sets the limit, so surplus slots keep what they had.
    for (std::size_t i = 0; i < std::min(amounts.size(), slotTriggers.size()); ++i) {
        if (hasMultipliers) slotTriggers[i]->SetMultiplier(amounts[i]);
        if (hasPortal) slotTriggers[i]->TogglePortal(amounts[i] == PORTAL_AMOUNT, bottomPortalColor);
    }
}

void SpecialSlotController::SlotActivated(int index) const {
    const auto battle = Scenes::Find<BattleController>();
    if (!battle || !BattleController::AwaitingShotCompletion()) return;
    // Tried only after the checks above, so an orb outside a shot makes no attempt to use the
    // relic.
    if (!relicManager->AttemptUseRelic(RelicEffect::SLOT_MULTIPLIERS)) return;

    // The index must be within the list, 0 to 4; at() throws for anything else, such as a slot's
    // default of -1.
    const float amount = _slotMultipliersRelicAmounts.at(index);
    // Turns -1 and -2 into 0.5, the same value that SetMultiplier shows on the slot.
    battle->AddDamageMultiplier(amount < 0 ? SlotTrigger::DAMAGE_SLOT_MULTIPLIER : amount);
    const auto health = battle->PlayerHealthController();
    // The boots are tried only when a burning slot is about to hurt the player, and their use
    // replaces the damage.
    if (amount < 0 && health && !relicManager->AttemptUseRelic(RelicEffect::SUPER_BOOTS)) {
        health->Damage(dedoruzurManager->GetModifiedMisnavigationDamage());
    }
}

Ref<SceneObject> SpecialSlotController::InhaleZone() const {
    // The search must include inactive objects, because RemoveInhaleZone switches the zone off and
    // MoveInhaleZone has to find it again.
    return GetInChildren<Pachinko::Obstacles::PegboardSlotInhale>(Search::INCLUDE_INACTIVE)->Object();
}

void SpecialSlotController::MoveInhaleZone() const {
    const auto slot = Random::Value() >= 0.5f ? slotTriggers.front() : slotTriggers.back();
    const auto zone = InhaleZone();
    // Takes only the horizontal position from the first or last slot; the zone keeps its own
    // height.
    zone->SetPosition(Vec2(slot->Object().Position().x, zone->Position().y));
    zone->SetActive(true);
}

void SpecialSlotController::RemoveInhaleZone() const { InhaleZone()->SetActive(false); }

}  // namespace Battle
