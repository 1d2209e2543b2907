#include "platform/core/Log.h"

#include <array>

namespace {
Log::Sink currentSink;
}

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

void Log::Write(Level level, std::string_view line) {
    constexpr std::array PREFIXES{"", "warning: ", "error: "};
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", PREFIXES.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
    }
}
