/*
 * Listens for destroyed enemies and keeps their tally running across scene changes.
 */
#include "run/startup/StatsController.h"

#include "battle/enemies/Enemy.h"

REGISTER_TYPE(StatsController);

void StatsController::OnActivated() {
    Listen(Battle::Enemies::Enemy::OnEnemyDestroyed, [this] { ++NumEnemiesKilled; });
}
