#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace {
Log::Sink currentSink;
bool neverWaits = false;

/// Gives the stream what it takes at once. The open stream is shared with whoever started the game, so it waits again
/// as soon as the line is out.
void WriteWithoutWaiting(std::string_view text) {
    const int flags = fcntl(STDERR_FILENO, F_GETFL);
    if (flags < 0) return;
    fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
    // What does not fit is lost: nobody is reading.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    fcntl(STDERR_FILENO, F_SETFL, flags);
}

}  // namespace

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

void Log::NeverWait() { neverWaits = true; }

void Log::Write(Level level, std::string_view line) {
    constexpr std::array PREFIXES{"", "warning: ", "error: "};
    if (currentSink) return currentSink(level, line);
    const std::string text = fmt::format("{}{}\n", PREFIXES.at(static_cast<std::size_t>(level)), line);
    if (neverWaits) {
        WriteWithoutWaiting(text);
    } else {
        std::fputs(text.c_str(), stderr);
    }
}
