#pragma once

#include <vector>

/// Whole numbers from `Min` up to, but not including, `Max`, and how likely they are beside other ranges.
struct IntRange {
    int Min = 0;
    int Max = 0;
    float Weight = 0;
};

/// The same for real numbers, with `Max` included.
struct FloatRange {
    float Min = 0;
    float Max = 0;
    float Weight = 0;
};

/// Picks a range by weight, then a value within it. No range at all throws `std::invalid_argument`.
namespace RandomRange {

int Range(const std::vector<IntRange>& ranges);
float Range(const std::vector<FloatRange>& ranges);

}  // namespace RandomRange
