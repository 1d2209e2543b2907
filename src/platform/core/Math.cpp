/*
 * Does plane, angle and easing arithmetic so that awkward input still gives a defined result.
 * Collapsed maps, NaN, out-of-range floats and vectors of almost no length are caught before the
 * division or cast they would spoil. The functions keep no state of their own; SmoothDamp leaves
 * its velocity with the caller.
 */
#include "platform/core/Math.h"

#include <limits>

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Zero, subnormal, infinite and NaN determinants fail this test, so the division below cannot
    // meet them.
    if (!std::isnormal(determinant)) return {.origin = -origin};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes already in place: the old origin must map back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

namespace Math {

int TruncateToInt(float value) {
    // 2^31 is exact as a float while the largest int is not, and casting a value outside int's
    // range is undefined.
    constexpr float LIMIT = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= LIMIT) return std::numeric_limits<int>::max();
    return value <= -LIMIT ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 comes out as 360, which must
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::length(target - current);
    // The test for zero distance matters when `maxStep` is negative, where the first test fails
    // and the division would be by zero.
    return distance <= maxStep || distance == 0 ? target : Mix(current, target, maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (smoothTime <= 0) return target;
    const float frequency = 2 / smoothTime;
    const float offset = current - target;
    const float slope = velocity + frequency * offset;
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
    const float next = target + (offset + slope * deltaTime) * decay;
    // Landing beyond the target stops the motion there with no velocity left, so it does not swing
    // back.
    const bool overshoots = (target > current) == (next > target);
    velocity = overshoots ? 0 : (velocity - frequency * slope * deltaTime) * decay;
    return overshoots ? target : next;
}

Vec2 Unit(Vec2 v) {
    constexpr float SHORTEST = 0.00001f;
    const float length = Length(v);
    return length > SHORTEST ? v / length : Vec2(0);
}

Vec2 Turn(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace Math
