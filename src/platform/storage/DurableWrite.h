#pragma once

#include <system_error>

#include "platform/storage/Files.h"

/// Writes a file and returns once its bytes are on the disk itself, which the standard library cannot promise.
std::error_code WriteDurably(const Files::Path& path, std::span<const std::uint8_t> bytes);
