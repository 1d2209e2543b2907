#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

/// A value over time, given by keys in order of time. It holds its first and last values beyond them.
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
        Ease ease;  ///< Of the stretch that ends at this key.
    };

    explicit operator bool() const { return !keys.empty(); }

    /// The value of the last key that has been reached.
    const T& StepAt(float time) const {
        const auto next = NextKey(time);
        return (next == keys.begin() ? next : next - 1)->value;
    }

    T At(float time) const {
        const auto next = NextKey(time);
        if (next == keys.begin() || next == keys.end()) return StepAt(time);
        const Key& last = next[-1];
        return Math::Mix(last.value, next->value, EaseAt(next->ease, Math::InverseLerp(last.time, next->time, time)));
    }

    std::vector<Key> keys;

private:
    auto NextKey(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};
