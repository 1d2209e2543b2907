/*
 * Builds the convex pieces of colliders and measures how they lie to each other. Outlines that are
 * concave or have too many points are cut into triangles, corner by corner. Winding is settled on
 * the way in, because the area and cutting tests count on counter-clockwise order. Overlap and
 * sweep both rest on one distance query between bare points, done by Box2D unless both are
 * circles; the radii are subtracted afterwards, so circles and polygons share one path.
 */
#include "platform/physics/Convex.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace {

constexpr float SAME_POINT = 0.002f;
constexpr float SMALLEST_AREA = 1e-5f;
constexpr float TOUCHING = 1e-5f;
constexpr int MAX_SWEEP_STEPS = 24;

// Twice the signed area of the triangle: positive when `c` lies to the left of the way from `a` to
// `b`, zero when all three are in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    for (size_t i = 2; i < outline.size(); ++i) doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

// Multiplying by the outline's own direction lets both windings pass. Turns of zero pass too, so
// points along a straight edge do no harm.
bool IsConvex(std::span<const Vec2> outline) {
    const size_t size = outline.size();
    const float direction = SignedArea(outline);
    for (size_t i = 0; i < size; ++i)
        if (Turn(outline[i], outline[(i + 1) % size], outline[(i + 2) % size]) * direction < 0) return false;
    return true;
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& outline, size_t i) {
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

/// A corner of a counter-clockwise outline can be cut off when it points outwards and holds no other point.
bool CanCutOff(const std::vector<Vec2>& outline, size_t i) {
    const auto corner = CornerAt(outline, i);
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    // Points on the triangle's edge count as inside; its own corners, and points that coincide
    // with them, do not.
    const auto isInside = [&](Vec2 p) {
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    return Turn(a, b, c) >= 0 && std::ranges::none_of(outline, isInside);
}

/// The shortest way from the points of `a` to the points of `b`, their radii left aside.
Vec2 WayBetween(const Convex& a, const Convex& b) {
    if (a.IsCircle() && b.IsCircle()) return b.points[0] - a.points[0];

    b2Vec2 pointsA[Convex::MAX_POINTS];
    b2Vec2 pointsB[Convex::MAX_POINTS];
    for (int i = 0; i < a.count; ++i) pointsA[i].Set(a.points[i].x, a.points[i].y);
    for (int i = 0; i < b.count; ++i) pointsB[i].Set(b.points[i].x, b.points[i].y);

    b2DistanceInput input;
    input.proxyA.Set(pointsA, a.count, 0);
    input.proxyB.Set(pointsB, b.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {output.pointB.x - output.pointA.x, output.pointB.y - output.pointA.y};
}

}  // namespace

Convex Convex::Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }

Convex Convex::Box(const Bounds& box) {
    return {{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}, 4, 0};
}

Convex Convex::Outline(std::span<const Vec2> points) {
    Convex piece;
    for (const Vec2& point : points) {
        const auto isSame = [&](Vec2 taken) { return glm::length(taken - point) < SAME_POINT; };
        if (std::none_of(piece.points.begin(), piece.points.begin() + piece.count, isSame))
            piece.points[piece.count++] = point;
    }
    // An outline that merged into a single point now reads as a circle of radius 0, which
    // `HasArea` rejects.
    if (SignedArea(points) < 0) std::ranges::reverse(std::span(piece.points.data(), piece.count));
    return piece;
}

void Convex::Split(std::span<const Vec2> outline, std::vector<Convex>& pieces) {
    if (outline.empty()) return;
    if (outline.size() <= MAX_POINTS && IsConvex(outline)) {
        pieces.push_back(Outline(outline));
        return;
    }
    std::vector<Vec2> rest(outline.begin(), outline.end());
    if (SignedArea(rest) < 0) std::ranges::reverse(rest);
    while (rest.size() >= 3) {
        // If no corner qualifies, the search stops at the last one and cuts it regardless, so each
        // round removes a point and the loop ends: nine points give seven triangles.
        size_t corner = 0;
        while (corner + 1 < rest.size() && !CanCutOff(rest, corner)) ++corner;
        pieces.push_back(Outline(CornerAt(rest, corner)));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(corner));
    }
}

bool Convex::HasArea() const {
    return IsCircle() ? radius > SAME_POINT : SignedArea(std::span(points.data(), count)) > SMALLEST_AREA;
}

Bounds Convex::GetBounds() const {
    Bounds bounds{points[0], points[0]};
    for (int i = 1; i < count; ++i) bounds = Joined(bounds, {points[i], points[i]});
    return Grown(bounds, radius);
}

Convex Convex::Moved(Vec2 by) const {
    Convex moved = *this;
    for (int i = 0; i < count; ++i) moved.points[i] += by;
    return moved;
}

bool Convex::Overlaps(const Convex& other) const {
    return glm::length(WayBetween(*this, other)) <= radius + other.radius + TOUCHING;
}

std::optional<float> Convex::Sweep(Vec2 travel, const Convex& other) const {
    // Between convex shapes it is always safe to advance until the present gap would close at the present rate.
    float share = 0;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const Vec2 way = WayBetween(Moved(travel * share), other);
        const float distance = glm::length(way);
        const float gap = distance - radius - other.radius;
        if (gap <= TOUCHING) return share;

        // The gap exceeded `TOUCHING`, so with radii of 0 or more the distance is above zero here.
        const float closingRate = glm::dot(travel, way) / distance;
        if (closingRate <= 0) return std::nullopt;
        // A point at x 0 that travels 10 towards a circle of radius 1 at x 5 has a gap of 4 and a
        // closing rate of 10, so the share becomes 0.4, where the gap is gone.
        share += gap / closingRate;
        if (share > 1) return std::nullopt;
    }
    // Out of steps while still closing in: the share reached so far is at most 1 and counts as the
    // touch.
    return share;
}
