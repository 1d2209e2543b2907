#pragma once

#include <string>

/// Shows a web page in the player's browser. Anything but an http or https address is refused with a warning.
/// Without a window the address is only logged.
void OpenLink(const std::string& address);
