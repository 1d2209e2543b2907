/*
 * Joins two 64-bit random draws into 32 hex digits, then hyphenates them.
 */
#include "platform/storage/Identifier.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

std::string NewIdentifier() {
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    std::string digits = fmt::format("{:016x}{:016x}", high, low);
    // Ascending, since each position counts the hyphens already put in.
    for (const std::size_t hyphen : {8, 13, 18, 23}) digits.insert(hyphen, 1, '-');
    return digits;
}
