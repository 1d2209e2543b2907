/*
 * Watches the player's health and, when it reaches zero or less, records the death, removes the
 * orbs, asks for the save to be deleted, tells the listeners and shows the game-over object.
 */
#include "world/rooms/NonBattleDeathHandler.h"

#include "board/orbs/PachinkoBall.h"
#include "platform/animation/Animator.h"
#include "run/data/FloatVariable.h"
#include "run/saving/SaveManager.h"

namespace Scenarios {

void NonBattleDeathHandler::Describe(Fields<NonBattleDeathHandler>& fields) {
    fields.Add("_playerHealth", &NonBattleDeathHandler::_playerHealth)
        .Add("gameOverObject", &NonBattleDeathHandler::gameOverObject);
}
REGISTER_TYPE(NonBattleDeathHandler);

void NonBattleDeathHandler::OnActivated() {
    Listen(_playerHealth->onValueChanged, &NonBattleDeathHandler::CheckForDeath);
}

void NonBattleDeathHandler::CheckForDeath(float health, float /*previousHealth*/) {
    if (health > 0) return;
    // Set before NonBattleDeath is raised, so a listener that asks RoomExit::IsBarredByDeath
    // already gets the right answer.
    _playerDied = true;
    if (const auto player = Scenes::FindWithTag("Player")) player->Get<Animator>()->SetBool("dead", true);
    for (const auto& orb : Scenes::FindAll<PachinkoBall>()) orb->Object().Destroy();
    SaveManager::RequestDelete();
    NonBattleDeath();
    gameOverObject->SetActive(true);
}

}  // namespace Scenarios
