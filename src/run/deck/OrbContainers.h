#pragma once

#include "platform/scene/Component.h"

namespace Data::Deck {

/// Marks the switched-off object that keeps the run's orbs from scene to scene.
class CompleteDeckOrbContainer : public Component {};

/// Marks the switched-off object that keeps one battle's copies of them.
class BattleDeckOrbContainer : public Component {};

}  // namespace Data::Deck
