#pragma once

#include "battle/enemies/Enemy.h"

/// Something in the way of the player's shots. It never moves, heals or shows a target marker.
class BarricadeEnemy : public Battle::Enemies::Enemy {
public:
    bool CanBeHealed() const override { return false; }
    void Heal(float) override {}
    bool Move(Vec3, int) override { return false; }
    void ToggleTargetedUI(bool) override { Enemy::ToggleTargetedUI(false); }
};
