#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

class Node;
struct LoadContext;

/// An authored curve: a chain of control points in the object's own space, each with a tangent to either side.
class Spline : public Component {
public:
    /// In content `[x, y]`, or `{ position: [x, y], left: [x, y], right: [x, y] }`. A tangent that is left out mirrors
    /// the other; with neither, the curve runs smoothly through the point's neighbours.
    struct Point {
        void Load(const Node& node, const LoadContext& context);

        Vec2 position{0, 0};
        std::optional<Vec2> left;
        std::optional<Vec2> right;
    };

    static void Describe(Fields<Spline>& fields);

    int PointCount() const { return static_cast<int>(points.size()); }
    Vec2 Position(int index) const { return points.at(index).position; }
    /// Relative to the point, towards the one before it.
    Vec2 LeftTangent(int index) const;
    /// Relative to the point, towards the next.
    Vec2 RightTangent(int index) const;

    std::vector<Point> points;
};
