#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

/// Vectors start at zero. A Vec3 converts to a Vec2 by itself; the other way is `Vec3(v, 0)`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color WHITE, BLACK, CLEAR;
};
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// A rectangle along the axes.
struct Bounds {
    Vec2 min, max;

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

/// Maps points of one plane into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// A map that has collapsed (scale 0) is undone as a plain shift.
    Affine Inverse() const;
};

/// The arithmetic of the rules. Angles are in degrees, counter-clockwise.
namespace Math {

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (PI / 180); }
constexpr float Degrees(float radians) { return radians * (180 / PI); }

/// Conversions to whole numbers saturate, and NaN gives 0. Rounding takes halves to even.
int TruncateToInt(float value);
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// Unlike std::clamp, defined when `low` exceeds `high`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// 0 counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// `Mix` lets t leave 0..1; `Lerp` clamps it.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into [0, length).
float Repeat(float value, float length);
/// The short way from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// One step of a critically damped approach; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
/// Zero for a vector too short to have a direction.
Vec2 Unit(Vec2 v);
Vec2 Turn(Vec2 v, float degrees);
inline Vec2 Heading(float degrees) { return Turn({1, 0}, degrees); }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

}  // namespace Math
