#pragma once

#include <optional>

#include "platform/content/Node.h"
#include "platform/core/Math.h"

/// The rows, arcs, rings, grids and paths that let one entry stand for many objects.
namespace Patterns {
/// The points of a pattern; none when `kind` names no pattern.
std::optional<std::vector<Vec2>> Points(std::string_view kind, const Node& shape);
/// Adds the reflection about x = 0 of each point that does not lie on that line.
void Mirror(std::vector<Vec2>& points);
}  // namespace Patterns
