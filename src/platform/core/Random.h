#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/Math.h"

/// A source of chance that gives the same draws for the same seed on every machine.
class Generator {
public:
    constexpr explicit Generator(std::uint64_t seed = 0) : _state(seed) {}

    /// From `low` up to, but not including, `high`; `low` when that leaves nothing.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InUnitCircle();
    std::uint64_t Next();

private:
    std::uint64_t _state;
};

/// The application's generators. The plain functions draw from the one that the rules use.
namespace Random {

Generator& Rules();
/// Shared by list shuffles.
Generator& Shuffles();
/// For sparks, shakes and the like, which must not disturb the course of a run.
Generator& Looks();
void Seed(std::uint64_t seed);

inline int Range(int low, int high) { return Rules().Range(low, high); }
inline float Range(float low, float high) { return Rules().Range(low, high); }
inline float Value() { return Rules().Value(); }
inline Vec2 InUnitCircle() { return Rules().InUnitCircle(); }

/// One element of a list that is not empty.
template <class List>
auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
