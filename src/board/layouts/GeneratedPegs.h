#pragma once

#include "board/pegs/Peg.h"

// What the layouts that make their own pegs share.

namespace Battle::PegBehaviour {

inline constexpr float FULL_TURN = 2 * Math::PI;

inline Vec2 ClockwiseFromTop(float radians) { return {std::sin(radians), std::cos(radians)}; }

/// Hides the sprite by which a layout's area is authored, and gives that area; an empty one without a sprite.
Bounds TakeMarkedArea(const SceneObject& layout);

/// Gives new pegs and bombs to the scene's battle, when there is one.
void HandToBattle(const std::vector<Ref<Peg>>& pegsAndBombs);

}  // namespace Battle::PegBehaviour
