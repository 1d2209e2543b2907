#include "platform/render/DisplayWatch.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

// Last, and in a file built without the shared header: the display's library names types `Time`, `Font`, `Screen`
// and `Window` at global scope, and defines `None`, `Bool` and `Status`.
#include <X11/Xlib.h>

namespace {

[[noreturn]] int EndGame(Display* display) {
    // Nothing can be shown any more. The saves are on disk already, and the settings are written first, for they touch
    // no window; whatever goes wrong there must not keep the game from ending. Nor may the line that says why: a
    // stream that nobody reads would hold it for ever.
    Log::NeverWait();
    try {
        Preferences::Flush();
    } catch (...) {
        // The line below says why the game ends.
    }
    Log::Error("Nubbin cannot go on: the connection to display {} was lost.", DisplayString(display));
    // Not `exit`, which runs the exit handlers of every library, and one that touched the window would wait on the dead
    // connection.
    std::_Exit(EXIT_FAILURE);
}

void HearBrokenPipe(int) {}

}  // namespace

void EndGameIfDisplayCloses() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    XSetIOErrorHandler(EndGame);
    // A request to a display that has gone would end the game silently, by the broken pipe's signal; heard, the signal
    // only fails the write, and the library reports the lost connection. Unlike ignoring it, hearing it is not passed
    // on to the programs that the game starts.
    std::signal(SIGPIPE, HearBrokenPipe);
}
