/*
 * Draws a range in proportion to its weight, then a value inside it. Both overloads share the
 * weighted pick and differ only in the number type.
 */
#include "common/RandomRange.h"

namespace RandomRange {
namespace {

template <class R>
const R& PickByWeight(const std::vector<R>& ranges) {
    if (ranges.empty()) throw std::invalid_argument("At least one range must be included.");
    // A lone range is taken whatever its weight.
    if (ranges.size() == 1) return ranges.front();

    float sum = 0;
    for (const R& range : ranges) sum += range.Weight;
    const float draw = Random::Value();
    float reached = 0;
    for (const R& range : ranges) {
        reached += range.Weight / sum;
        // Weights 1 and 3 give limits of 0.25 and 1, so a draw of 0.6 takes the second range.
        if (draw <= reached) return range;
    }
    // Reached when rounding leaves the last limit just below the draw.
    return ranges.back();
}

}  // namespace

int Range(const std::vector<IntRange>& ranges) {
    const IntRange& range = PickByWeight(ranges);
    return Random::Range(range.Min, range.Max);
}

float Range(const std::vector<FloatRange>& ranges) {
    const FloatRange& range = PickByWeight(ranges);
    return Random::Range(range.Min, range.Max);
}

}  // namespace RandomRange
