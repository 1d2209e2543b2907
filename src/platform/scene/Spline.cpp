/*
 * Loads a curve's control points from content and works out the tangents that were left out.
 */
#include "platform/scene/Spline.h"

#include "platform/content/Fields.h"

void Spline::Describe(Fields<Spline>& fields) { fields.Add("points", &Spline::points); }
REGISTER_TYPE(Spline);

void Spline::Point::Load(const Node& node, const LoadContext&) {
    if (node.IsList()) {
        position = Values::Read<Vec2>(node);
        return;
    }
    node.AllowOnly({"position", "left", "right"});
    position = Values::Read<Vec2>(node.Require("position"));
    Values::Load(left, node["left"]);
    Values::Load(right, node["right"]);
}

Vec2 Spline::LeftTangent(int index) const {
    const Point& point = points.at(index);
    // Cannot recurse endlessly, since RightTangent() never calls back.
    return point.left ? *point.left : -RightTangent(index);
}

Vec2 Spline::RightTangent(int index) const {
    const Point& point = points.at(index);
    if (point.right) return *point.right;
    if (point.left) return -*point.left;

    // A third of the mean span to either side gives a curve of even speed.
    const int before = std::max(index - 1, 0);
    const int after = std::min(index + 1, PointCount() - 1);
    // Neighbours at x 0 and 9 give the middle point (9 - 0) / (3 * 2) = 1.5. An end point spans
    // one side only, and a lone point divides by 3 and gets zero.
    return (Position(after) - Position(before)) / (3.0f * static_cast<float>(std::max(after - before, 1)));
}
