#pragma once

#include "battle/enemies/Enemy.h"

namespace Battle::Enemies {

/// An enemy that never leaves its slot.
class StationaryEnemy : public Enemy {
public:
    bool Move(Vec3, int) override { return false; }
};

/// The boss who digs in and throws explosives. His ways come from his other components.
class SuperSapperBoss : public StationaryEnemy {};

}  // namespace Battle::Enemies
