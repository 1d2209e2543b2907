/*
 * Keeps the reset functions of class-wide values and runs them in order of registration.
 */
#include "platform/core/ClassWide.h"

#include <vector>

namespace {
// Initialised at compile time, so static initialisers in other files can already register.
constinit std::vector<std::function<void()>> resets;
}

void ClassWideState::Register(std::function<void()> reset) { resets.push_back(std::move(reset)); }

void ClassWideState::ResetAll() {
    for (const auto& reset : resets) reset();
}
