#pragma once

#include "platform/scene/Component.h"

/// Marks by which an enemy finds its own parts.
namespace NubbinUtils::Locators {

/// The icon on a boss's health bar.
class BossHealthBarIconLocator : public Component {};

/// The effect that plays when the enemy is healed.
class HealAnimLocator : public Component {};

/// The enemy's picture in the list of those to come.
class UpcomingEnemyViewLocator : public Component {};

}  // namespace NubbinUtils::Locators
