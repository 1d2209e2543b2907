#include "playtest/support/Report.h"

#include <fmt/format.h>

Report& Report::Add(std::string_view key, double number) {
    const bool isWhole = number == std::floor(number);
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

std::string Report::Json() const { return fmt::format("{{{}}}", fmt::join(_members, ",")); }
