/*
 * Computes the points of a named pattern from a map of settings. `Points` picks the shape by its
 * name; the shapes refuse unknown keys first, then read their settings and place points by
 * fractions from 0 to 1, which `Along` derives from an index and a count. `Mirror` works on any
 * finished list of points.
 */
#include "platform/content/Patterns.h"

#include "platform/content/Values.h"

namespace Patterns {

namespace {

using PointList = std::vector<Vec2>;

Vec2 PointAt(const Node& shape, std::string_view key) { return Values::Read<Vec2>(shape.Require(key)); }

int CountAt(const Node& shape, std::string_view key) {
    constexpr int MOST = 2000;
    const int count = shape.Require(key).Int();
    // The upper limit keeps a mistyped count from flooding the scene. The value fails rather than
    // the shape, so the message names its line.
    if (count < 1 || count > MOST) shape[key].Fail(fmt::format("expected a count from 1 to {}", MOST));
    return count;
}

/// How far the index is along `count` evenly spread places that include both ends.
float Along(float index, int count) { return count > 1 ? index / static_cast<float>(count - 1) : 0.5f; }

template <class Place>
PointList Spread(int count, const Place& place) {
    PointList points;
    // Five places give 0, 0.25, 0.5, 0.75 and 1; a single one gives 0.5, the middle.
    for (int i = 0; i < count; ++i) points.push_back(place(Along(static_cast<float>(i), count)));
    return points;
}

PointList AroundCenter(const Node& shape, int count, float from, float to) {
    const Vec2 center = shape["center"] ? PointAt(shape, "center") : Vec2(0);
    const Vec2 radius = PointAt(shape, "radius");
    // The angles are spread evenly. The radius has an x and a y, which stretch the curve
    // separately.
    return Spread(count, [&](float t) { return center + radius * Math::Heading(Math::Mix(from, to, t)); });
}

PointList Row(const Node& shape) {
    shape.AllowOnly({"from", "to", "count"});
    const Vec2 from = PointAt(shape, "from");
    const Vec2 to = PointAt(shape, "to");
    return Spread(CountAt(shape, "count"), [&](float t) { return Math::Mix(from, to, t); });
}

PointList Arc(const Node& shape) {
    shape.AllowOnly({"center", "radius", "from", "to", "count"});
    // Both ends get a point: from 0 to 90 with a count of 3 gives 0, 45 and 90.
    return AroundCenter(shape, CountAt(shape, "count"), shape.Require("from").Float(), shape.Require("to").Float());
}

PointList Ring(const Node& shape) {
    shape.AllowOnly({"center", "radius", "count", "start"});
    const int count = CountAt(shape, "count");
    const float start = shape["start"] ? shape["start"].Float() : 0;
    // The last point stops one step short of the full turn, or it would fall on the first: a count
    // of 4 from 0 ends at 270, giving 0, 90, 180 and 270.
    return AroundCenter(shape, count, start, start + 360 - 360 / static_cast<float>(count));
}

/// Staggered, every second row sits in the gaps of the one above and is one shorter.
PointList Grid(const Node& shape) {
    shape.AllowOnly({"from", "to", "columns", "rows", "stagger"});
    const Vec2 from = PointAt(shape, "from");
    const Vec2 size = PointAt(shape, "to") - from;
    const int columns = CountAt(shape, "columns");
    const int rows = CountAt(shape, "rows");
    const bool stagger = shape["stagger"] && shape["stagger"].Bool();
    PointList points;
    for (int row = 0; row < rows; ++row) {
        const bool inGaps = stagger && row % 2 == 1;
        for (int column = 0; column < columns - (inGaps ? 1 : 0); ++column) {
            // With 5 columns a full row lies at 0, 0.25, 0.5, 0.75 and 1, and a row in the gaps
            // has 4 points at 0.125, 0.375, 0.625 and 0.875. With one column, the rows in the gaps
            // are empty.
            const float x = Along(static_cast<float>(column) + (inGaps ? 0.5f : 0), columns);
            points.push_back(from + size * Vec2(x, Along(static_cast<float>(row), rows)));
        }
    }
    return points;
}

/// Every corner gets a point; between corners they are at least `spacing` apart. A closed path has no double.
PointList Path(const Node& shape) {
    constexpr float CLOSEST = 0.1f;
    constexpr float ROUNDING = 0.001f;
    shape.AllowOnly({"through", "spacing"});
    const auto corners = Values::Read<PointList>(shape.Require("through"));
    const float spacing = shape.Require("spacing").Float();
    // Written as a negation so that a spacing of NaN, for which any comparison is false, is
    // refused as well.
    if (corners.size() < 2 || !(spacing >= CLOSEST))
        shape.Fail("expected two or more corners and a spacing of 0.1 or more");
    PointList points;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Rounding down widens the gaps to fit: a distance of 10 with a spacing of 3 gives 3 steps
        // of about 3.33. `ROUNDING` keeps a quotient such as 2.9999 from losing a step, and
        // corners closer than the spacing still count as one step.
        const int steps =
            std::max(1, Math::FloorToInt(Math::Distance(corners[i - 1], corners[i]) / spacing + ROUNDING));
        // The end corner is left to the next stretch, which begins with it; the last one is added
        // after the loop.
        for (int step = 0; step < steps; ++step) {
            points.push_back(Math::Mix(corners[i - 1], corners[i], Along(static_cast<float>(step), steps + 1)));
        }
    }
    if (corners.back() != corners.front()) points.push_back(corners.back());
    return points;
}

}  // namespace

std::optional<std::vector<Vec2>> Points(std::string_view kind, const Node& shape) {
    if (kind == "row") return Row(shape);
    if (kind == "arc") return Arc(shape);
    if (kind == "ring") return Ring(shape);
    if (kind == "grid") return Grid(shape);
    if (kind == "path") return Path(shape);
    if (kind == "points") return Values::Read<PointList>(shape);
    return std::nullopt;
}

void Mirror(std::vector<Vec2>& points) {
    constexpr float ON_THE_LINE = 0.01f;
    // The count is taken beforehand, so that reflections are not reflected again. (0, 1) and (2,
    // 1) gain just (-2, 1).
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        if (std::abs(points[i].x) > ON_THE_LINE) points.emplace_back(-points[i].x, points[i].y);
    }
}

}  // namespace Patterns
