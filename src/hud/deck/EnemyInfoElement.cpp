/*
 * Copies an enemy's info sprite and colour into a portrait, facing the way its figure does.
 */
#include "hud/deck/EnemyInfoElement.h"

#include "battle/enemies/Enemy.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace Battle {

void EnemyInfoElement::Describe(Fields<EnemyInfoElement>& fields) {
    fields.Add("_enemyImage", &EnemyInfoElement::_enemyImage);
}
REGISTER_TYPE(EnemyInfoElement);

void EnemyInfoElement::SetEnemy(Ref<Enemies::Enemy> enemy) {
    _enemyImage->sprite = enemy->DefaultInfoSprite;
    _enemyImage->color = enemy->DefaultInfoSpriteColor();

    const Ref<SpriteRenderer> figure = enemy->GetInChildren<SpriteRenderer>();
    // EnemyInfoManager makes a new element for each spawn, so the mirroring needs no turning back.
    if (figure && figure->flipX) _enemyImage->Object().SetLocalScale(Vec3(-1, 1, 1));
}

}  // namespace Battle
