#pragma once

#include <system_error>

#include "platform/storage/Files.h"

/// Makes a file afresh and returns once its bytes are on the disk itself, which the standard library cannot promise.
/// Whatever had the name goes first, and is never written into or through: a link there may lead to another of the
/// player's files.
std::error_code WriteDurably(const Files::Path& path, std::span<const std::uint8_t> bytes);
