#pragma once

#include "playtest/players/Player.h"
#include "playtest/support/Arguments.h"

/// The options that say who plays. `mixed` lets the seed choose, so that a batch covers every value.
namespace PlayerOptions {

/// The index of the option's value, or a draw when that is "mixed".
inline int Choose(const Arguments& arguments, const std::string& option, std::vector<std::string> values,
                  Generator& chance) {
    const int count = static_cast<int>(values.size());
    const int drawn = chance.Range(0, count);
    values.emplace_back("mixed");
    const int chosen = arguments.Choice(option, values, 0);
    return chosen == count ? drawn : chosen;
}

inline Hands::Device Device(const Arguments& arguments, Generator& chance) {
    return static_cast<Hands::Device>(Choose(arguments, "input", {"mouse", "touch", "keyboard", "gamepad"}, chance));
}

inline Player::Style Style(const Arguments& arguments, Generator& chance) {
    return static_cast<Player::Style>(Choose(arguments, "player", {"careful", "random", "monkey"}, chance));
}

}  // namespace PlayerOptions
