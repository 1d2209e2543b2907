#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Errors report broken content or a missing reference, and fail tests and playtests. Warnings report a tolerated
/// state.
namespace Log {

enum class Level { INFO, WARNING, ERROR };
using Sink = std::function<void(Level, std::string_view)>;

/// An empty sink restores the default, which prints to the standard error stream.
void SetSink(Sink sink);
/// From now on a line is printed only as far as the standard error stream takes it at once, and the rest is dropped.
/// For a game that is about to end, which a stream that nobody reads must not keep from ending.
void NeverWait();
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
