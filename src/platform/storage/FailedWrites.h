#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

/// The failed writes of a few files, which the player hears of once for each stretch: a stretch begins with a failure
/// of a file that was written the last time, and is over, told or not, once every file has been written again.
template <std::size_t FILES = 1>
class FailedWrites {
public:
    void Note(std::size_t file, bool isWritten) {
        if (!isWritten && !_isFailing[file]) _isUntold = true;
        _isFailing[file] = !isWritten;
        if (std::ranges::none_of(_isFailing, std::identity{})) _isUntold = false;
    }

    /// Whether a stretch has begun since the last call, and is not over.
    bool TakeUntold() { return std::exchange(_isUntold, false); }

private:
    std::array<bool, FILES> _isFailing{};
    bool _isUntold = false;
};
