/*
 * Passes an http or https address to SDL when the application runs in a window.
 */
#include "platform/storage/Links.h"

#include <SDL.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

void OpenLink(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("Refused to open \"{}\": not a web address.", address);
        return;
    }
    Log::Info("Opening {}", address);
    const bool hasPlayer = Application::Options().video == VideoMode::WINDOW;
    if (hasPlayer && SDL_OpenURL(address.c_str()) != 0) Log::Warning("Could not open {}: {}", address, SDL_GetError());
}
