#pragma once

#include "platform/core/Math.h"

class Node;
struct LoadContext;

/// Indices into a `Vec2`, for code that works the same way along either axis.
inline constexpr int X_AXIS = 0;
inline constexpr int Y_AXIS = 1;

/// Where a rectangle holds on to its parent's, in fractions from the bottom left. Where `min` and `max` differ, it
/// stretches between them. In content: a name such as `top-left` or `fill`, `[x, y]` or `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Fill() { return {{0, 0}, {1, 1}}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    /// The edge or corner that is held, else the middle.
    Vec2 NaturalPivot() const;
    void Load(const Node& node, const LoadContext& context);
};

/// A margin along the four edges. In content: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Edges {
    /// Left and bottom.
    Vec2 low{0, 0};
    /// Right and top.
    Vec2 high{0, 0};

    Vec2 Total() const { return low + high; }
    Bounds Shrink(const Bounds& area) const { return {area.min + low, area.max - high}; }
    void Load(const Node& node, const LoadContext& context);
};
