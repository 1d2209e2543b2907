/*
 * Draws repeatable numbers from a 64-bit state that moves on by a fixed step with every call to
 * Next. The three generators are separate, so extra draws from one leave the sequences of the
 * others alone.
 */
#include "platform/core/Random.h"

namespace {
constinit Generator rules, shuffles, looks;
}

// SplitMix64.
std::uint64_t Generator::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Generator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting, since the span from the lowest to the highest int overflows an
    // int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float Generator::Range(float low, float high) {
    // 24 bits fit a float exactly, so the quotient can reach both 0 and 1.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return Math::Mix(low, high, static_cast<float>(Next() & STEPS) / static_cast<float>(STEPS));
}

Vec2 Generator::InUnitCircle() {
    // The square root spreads points evenly over the area; a plain radius would crowd them at the
    // centre.
    const float radius = std::sqrt(Value());
    return Math::Heading(Range(0.0f, 360.0f)) * radius;
}

Generator& Random::Rules() { return rules; }
Generator& Random::Shuffles() { return shuffles; }
Generator& Random::Looks() { return looks; }

void Random::Seed(std::uint64_t seed) {
    Generator seeds(seed);
    for (Generator* generator : {&rules, &shuffles, &looks}) *generator = Generator(seeds.Next());
}
