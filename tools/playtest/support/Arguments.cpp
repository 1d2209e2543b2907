/*
 * Splits a command line into a verb, plain words and options, and hands the options out as text,
 * checked numbers or an index into a list. Bad input surfaces as UsageError, some of it only when
 * the option is read or checked against the usage line.
 */
#include "playtest/support/Arguments.h"

#include <fmt/format.h>

#include <charconv>

Arguments::Arguments(const std::vector<std::string>& words) {
    if (words.empty()) throw UsageError("a verb is needed");
    _verb = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!words[i].starts_with("--")) {
            _words.push_back(words[i]);
            continue;
        }
        std::string& value = _options[words[i].substr(2)];
        // The next word becomes the value unless it starts with two dashes, so a plain word right
        // after a flag is taken as its value. An option without a value is stored as empty text.
        if (i + 1 < words.size() && !words[i + 1].starts_with("--")) value = words[++i];
    }
}

std::string Arguments::Text(const std::string& option, const std::string& fallback) const {
    return Has(option) ? _options.at(option) : fallback;
}

int Arguments::Number(const std::string& option, int fallback, int largest) const {
    if (!Has(option)) return fallback;
    const std::string& text = _options.at(option);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12x", where parsing stops early, and the error code covers empty text
    // and numbers too large for an int.
    if (error != std::errc() || *end != '\0' || number < 0)
        throw UsageError(fmt::format("--{} takes a whole number", option));
    if (number > largest) throw UsageError(fmt::format("--{} takes a whole number up to {}", option, largest));
    return number;
}

int Arguments::Choice(const std::string& option, const std::vector<std::string>& choices, int fallback) const {
    if (!Has(option)) return fallback;
    const auto found = std::ranges::find(choices, _options.at(option));
    if (found == choices.end()) throw UsageError(fmt::format("--{} takes one of {}", option, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

void Arguments::CheckAgainst(std::string_view usage) const {
    for (const auto& [option, value] : _options) {
        const std::string flag = "--" + option;
        const auto shows = [&](char next) { return usage.find(flag + next) != std::string_view::npos; };
        // The character after the flag must end it, so --see is not accepted merely because the
        // usage shows --seed.
        if (!shows(' ') && !shows(']')) throw UsageError(fmt::format("{} has no option --{}", _verb, option));
    }
}

std::string Arguments::CommandWith(const std::map<std::string, std::string>& changes) const {
    auto options = changes;
    // insert skips keys that are already there, so the changes win: seed 5 replaces an earlier
    // seed 1.
    options.insert(_options.begin(), _options.end());
    std::string command = "./playtest " + _verb;
    // Words go before the options, since after a flag without a value they would be read back as
    // its value.
    for (const auto& word : _words) command += " " + word;
    for (const auto& [option, value] : options)
        command += fmt::format(" --{}{}{}", option, value.empty() ? "" : " ", value);
    return command;
}
