#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"

inline Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

/// The piece that every collider is made of: a circle (one point and a radius) or a convex outline, counter-clockwise.
struct Convex {
    static constexpr int MAX_POINTS = 8;

    static Convex Circle(Vec2 center, float radius);
    static Convex Box(const Bounds& box);

    /// The convex outline through `points`, in either direction; points that coincide are merged.
    static Convex Outline(std::span<const Vec2> points);

    /// Cuts any outline that does not cross itself into pieces, and adds them to `pieces`.
    static void Split(std::span<const Vec2> outline, std::vector<Convex>& pieces);

    bool IsCircle() const { return count == 1; }

    /// False for what has been scaled down to a point or a line: nothing can bounce off that.
    bool HasArea() const;

    Bounds GetBounds() const;
    Convex Moved(Vec2 by) const;
    bool Overlaps(const Convex& other) const;

    /// The share of `travel` after which this piece first touches `other`: 0 when it already does, none when it never
    /// does.
    std::optional<float> Sweep(Vec2 travel, const Convex& other) const;

    bool operator==(const Convex&) const = default;

    std::array<Vec2, MAX_POINTS> points{};
    int count = 0;
    float radius = 0;
};
