#pragma once

#include "platform/core/Math.h"

/// Where a flat drawing lies: its origin and the images of its two unit axes.
struct Placement {
    Vec2 origin{0, 0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
    Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }

    /// The upright box around the placed `area`.
    Rect Apply(const Rect& area) const;

    /// First `inner`, then this.
    Placement operator*(const Placement& inner) const {
        return {Apply(inner.origin), ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis)};
    }
};
