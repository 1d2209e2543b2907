#pragma once

class SceneObject;

/// How much a sensible player wants to press each control.
namespace Wishes {

/// Not part of getting through a room: the pause button, the map, the deck and their like.
inline constexpr float IGNORED = -1;
/// Part of the room, but not worth pressing now: too dear, or of no use.
inline constexpr float UNWANTED = 0;

/// The higher, the sooner. Within a whole number, the wishes are alike.
float For(const SceneObject& control, int timesPressed);

}  // namespace Wishes
