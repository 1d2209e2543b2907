/*
 * Collects finished JSON members as text in the order they are added, and joins them with commas
 * when asked.
 */
#include "playtest/support/Report.h"

#include <fmt/format.h>

Report& Report::Add(std::string_view key, double number) {
    const bool isWhole = number == std::floor(number);
    // Whole numbers are written in full, others with five significant digits: 3 stays 3, and
    // 12.34567 becomes 12.346.
    _members.push_back(isWhole ? fmt::format("\"{}\":{:.0f}", key, number) : fmt::format("\"{}\":{:.5g}", key, number));
    return *this;
}

Report& Report::Add(std::string_view key, const std::vector<std::string>& names) {
    const auto quoted = names.empty() ? "" : fmt::format("\"{}\"", fmt::join(names, "\",\""));
    _members.push_back(fmt::format("\"{}\":[{}]", key, quoted));
    return *this;
}

Report& Report::Add(std::string_view key, const Report& inner) {
    _members.push_back(fmt::format("\"{}\":{}", key, inner.Json()));
    return *this;
}

void Report::AddMembers(std::string members) {
    // An empty entry would leave a stray comma in the joined text.
    if (!members.empty()) _members.push_back(std::move(members));
}

std::string Report::Members() const { return fmt::to_string(fmt::join(_members, ",")); }
