#pragma once

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// The command line was not understood.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The command line: a verb, plain words, and options written as `--name value` or `--name`.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& words);

    const std::string& Verb() const { return _verb; }
    const std::vector<std::string>& Words() const { return _words; }
    bool Has(const std::string& option) const { return _options.contains(option); }
    std::string Text(const std::string& option, const std::string& fallback = "") const;
    /// A whole number no greater than `largest`.
    int Number(const std::string& option, int fallback, int largest = std::numeric_limits<int>::max()) const;
    /// The index of the option's value among the choices.
    int Choice(const std::string& option, const std::vector<std::string>& choices, int fallback) const;

    /// Refuses every option that the usage line does not show.
    void CheckAgainst(std::string_view usage) const;
    /// The command line again, with some options changed.
    std::string CommandWith(const std::map<std::string, std::string>& changes) const;

private:
    std::string _verb;
    std::vector<std::string> _words;
    std::map<std::string, std::string> _options;
};
