#pragma once

#include "platform/scene/Component.h"

class Image;
namespace Battle::Enemies {
class Enemy;
}

namespace Battle {

/// The portrait of one enemy that is still to come.
class EnemyInfoElement : public Component {
public:
    static inline Event<Ref<Enemies::Enemy>> OnEnemyInfoElementClicked;

    static void Describe(Fields<EnemyInfoElement>& fields);

    void SetEnemy(Ref<Enemies::Enemy> enemy);

private:
    Ref<Image> _enemyImage;
};

}  // namespace Battle
