#include "platform/storage/DurableWrite.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

std::error_code WriteDurably(const Files::Path& path, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return {errno, std::generic_category()};

    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int failure = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0 ? 0 : errno;
    if (std::fclose(file) != 0 && failure == 0) failure = errno;
    return {failure, std::generic_category()};
}
