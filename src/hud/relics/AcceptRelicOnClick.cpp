/*
 * Hands the relic of the `RelicIcon` on the same object to the relic manager when `AddRelic` is
 * called.
 */
#include "hud/relics/AcceptRelicOnClick.h"

#include "hud/relics/RelicIcon.h"
#include "run/relics/RelicManager.h"

void AcceptRelicOnClick::Describe(Fields<AcceptRelicOnClick>& fields) {
    fields.Add("relicManager", &AcceptRelicOnClick::relicManager).Method("AddRelic", &AcceptRelicOnClick::AddRelic);
}
REGISTER_TYPE(AcceptRelicOnClick);

void AcceptRelicOnClick::AddRelic() { relicManager->AddRelic(Get<RelicIcon>()->relic); }
