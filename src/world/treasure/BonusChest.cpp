/*
 * Turns the last bomb on an ordinary board into a trip to a treasure room. The component counts
 * the bombs when it first runs, hears each peg activation through a class-wide event, and at zero
 * prepares the room and calls LeaveForBonusChest. That function is shared with the chest room
 * itself. It passes its request on through the static flag isBonusChest, which the next
 * ChestScenarioController takes and clears as it is created, so the flag has to be set before the
 * scene loads.
 */
#include "world/treasure/BonusChest.h"

#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "board/prediction/Dummiables.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "world/map/MapController.h"
#include "world/rooms/NavOnlyController.h"
#include "world/treasure/ChestScenarioController.h"

void Scenarios::LeaveForBonusChest(NavOnlyController& navigation, const Component& soundOwner, Ref<AudioClip> fanfare,
                                   const std::string& scene) {
    constexpr float PAUSE_AFTER_FANFARE = 0.1f;
    soundOwner.Get<AudioSource>()->PlayOneShot(fanfare);
    ChestScenarioController::isBonusChest = true;
    // With the orbs switched off, none can go on striking pegs while the fanfare plays.
    for (const auto& orb : Scenes::FindAll<PachinkoBall>()) orb->Object().SetActive(false);
    // The load is put off for the length of the clip plus the pause: a fanfare of 2 seconds gives
    // 2.1.
    navigation.FadeAndLoad(scene, fanfare->Length() + PAUSE_AFTER_FANFARE);
}

namespace Tarvo::Scenarios {

void ScenarioNavigationBonusChest::Describe(Fields<ScenarioNavigationBonusChest>& fields) {
    fields.Add("_bonusChestSound", &ScenarioNavigationBonusChest::_bonusChestSound);
}
REGISTER_TYPE(ScenarioNavigationBonusChest);

void ScenarioNavigationBonusChest::OnFirstRun() { _bombsRemaining = static_cast<int>(Scenes::FindAll<Bomb>().size()); }

void ScenarioNavigationBonusChest::OnActivated() {
    // The prediction's copy of the board would hear the real bombs too.
    if (!IsInPrediction(Object())) Listen(Peg::OnPegActivated, &ScenarioNavigationBonusChest::HandlePegDestruction);
}

void ScenarioNavigationBonusChest::HandlePegDestruction(Peg::PegType type, Ref<Peg>) {
    // The type is tested first, so other pegs leave the count alone. With three bombs the third
    // brings it to 0 and goes on; a further activation would make it -1 and return here.
    if (type != Peg::PegType::BOMB || --_bombsRemaining != 0) return;
    // The board may be set up on its own, with no map to take the treasure from and no way out of the room.
    const auto mapObject = Scenes::FindWithTag("MapController");
    const auto navigation = Scenes::Find<NavOnlyController>();
    if (!mapObject || !navigation)
        return Log::Warning("Every bomb went off, but this room has no way to a bonus chest.");
    ::Scenarios::ChestScenarioController::rareChestRequested = true;
    // This has to come before the load, because the treasure room builds itself from static data
    // while it is being created.
    mapObject->Get<Map::MapController>()->AssignTreasureDataToStatic();
    ::Scenarios::LeaveForBonusChest(*navigation, *this, _bonusChestSound, "Treasure");
}

}  // namespace Tarvo::Scenarios
