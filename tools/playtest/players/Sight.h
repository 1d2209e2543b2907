#pragma once

#include <map>
#include <string_view>

#include "platform/scene/Component.h"

class Generator;
class PachinkoBall;
namespace Battle::Enemies {
class Enemy;
}

/// What a person would read off the screen. Nothing here changes the game.
namespace Sight {

/// The orb that waits to be aimed, unless a window or the pause lies over it.
Ref<PachinkoBall> AimingOrb();
/// The control of that name, if it can be pressed now.
Ref<SceneObject> Control(std::string_view name);
/// The price that shows on a control; 0 for none.
int PriceOn(const SceneObject& control);
int Gold();
/// From 0 to 1.
float HealthShare();
/// What a person reads off an enemy on the stage.
struct SeenEnemy {
    /// What its bar shows.
    float health = 0;
    /// The count on its armour icon; 0 without one.
    int armour = 0;
};
std::map<Ref<Battle::Enemies::Enemy>, SeenEnemy> Enemies();
bool IsInScene(std::string_view name);

/// The most promising way to shoot: at crits, bombs and coins, into thick pegs, and at a refresh when the board is
/// bare.
Vec2 BestAim(const PachinkoBall& orb, Generator& chance);

}  // namespace Sight
