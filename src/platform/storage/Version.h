#pragma once

#include <compare>
#include <string>

/// A two-part version number, ordered by major and then by minor.
struct Version {
    int Major = 0;
    int Minor = 0;

    auto operator<=>(const Version&) const = default;

    /// As in "1.0".
    std::string ToString() const { return std::to_string(Major) + "." + std::to_string(Minor); }
};
