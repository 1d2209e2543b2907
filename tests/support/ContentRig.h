#pragma once

#include <map>
#include <string>
#include <vector>

/// Reads all content as a player would meet it, and finds what a build alone lets through: texts that name a term that
/// no table holds, places of a text that nothing fills, and two things that a player would see with one picture.
class ContentRig {
public:
    struct Findings {
        std::vector<std::string> errors;
        /// What the game holds, each kind counted once: orbs by kind rather than by level, enemies by figure.
        std::map<std::string, int> counts;
    };

    static Findings Check();
};
