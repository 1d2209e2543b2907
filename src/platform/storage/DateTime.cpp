/*
 * Reads the local clock into plain calendar fields and writes them out by a pattern.
 */
#include "platform/storage/DateTime.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace {

constexpr std::array MONTH_NAMES = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

}  // namespace

DateTime DateTime::Now() {
    const std::tm now = fmt::localtime(std::time(nullptr));
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

std::string DateTime::Format(std::string_view pattern) const {
    // The first match wins, so MMMM must stand before MM, or March would come out as 0303. The
    // month's name is looked up whatever the pattern holds, so a month outside 1 to 12 throws.
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", std::to_string(year)}, {"MMMM", MONTH_NAMES.at(month - 1)},
        {"MM", TwoDigits(month)},       {"dd", TwoDigits(day)},
        {"HH", TwoDigits(hour)},        {"mm", TwoDigits(minute)},
        {"ss", TwoDigits(second)}};
    std::string text;
    while (!pattern.empty()) {
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const bool isField = field != std::end(fields);
        text += isField ? field->second : pattern.substr(0, 1);
        // Each pass drops at least one character, so the loop ends; in March, MMM gives 03M.
        pattern.remove_prefix(isField ? field->first.size() : 1);
    }
    return text;
}
