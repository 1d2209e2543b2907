/*
 * Sets up a walking enemy and its separate shield enemy with the same three managers; _shield has
 * to be filled in before Initialize runs.
 */
#include "battle/enemies/ShieldEnemy.h"

void ShieldEnemy::Describe(Fields<ShieldEnemy>& fields) {
    fields.Base<WalkEnemy>().Add("_shield", &ShieldEnemy::_shield);
}
REGISTER_TYPE(ShieldEnemy);
REGISTER_TYPE(BarricadeEnemy);

void ShieldEnemy::Initialize(Ref<Battle::Enemies::StatusEffectData> statusEffectData, Ref<EnemyManager> enemyManager,
                             Ref<Relics::RelicManager> relicManager) {
    WalkEnemy::Initialize(statusEffectData, enemyManager, relicManager);
    _shield->Initialize(statusEffectData, enemyManager, relicManager);
}
