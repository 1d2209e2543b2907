#pragma once

#include <string>
#include <vector>

/// The line of JSON that ends a playtest, and whether it passed.
class Report {
public:
    Report& Add(std::string_view key, double number);
    Report& Add(std::string_view key, const std::vector<std::string>& names);
    Report& Add(std::string_view key, const Report& inner);
    /// Takes over the `Members` of another report.
    void AddMembers(std::string members);

    std::string Members() const;
    std::string Json() const { return "{" + Members() + "}"; }

    bool failed = false;

private:
    std::vector<std::string> _members;
};
