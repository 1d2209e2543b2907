#pragma once

#include <string>

/// A new unique identifier in the 36-character hyphenated form. Making one draws nothing from the game's generators.
std::string NewIdentifier();
