#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/core/Application.h"
#include "platform/storage/DurableWrite.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

void ThrowOn(std::error_code failure, std::string_view action, const Path& path) {
    if (failure) throw FileError(fmt::format("Could not {} {}: {}", action, path.string(), failure.message()));
}

void RequireUnused(const Path& path) {
    if (Exists(path)) ThrowOn(std::make_error_code(std::errc::file_exists), "create", path);
}

}  // namespace

Path DataFolder() { return Application::Options().dataFolder; }

bool Exists(const Path& path) {
    // The entry itself: a link that leads nowhere, or round to itself, still takes the name.
    std::error_code unreachable;
    return fs::exists(fs::symlink_status(path, unreachable));
}

Bytes ReadAllBytes(const Path& path) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(path, failure);
    ThrowOn(failure, "read", path);

    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        ThrowOn(std::make_error_code(std::errc::io_error), "read", path);
    }
    return bytes;
}

void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    const Path temporary = path.string() + ".tmp";
    std::error_code failure;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), failure);
    if (!failure) failure = WriteDurably(temporary, bytes);
    if (!failure) fs::rename(temporary, path, failure);
    if (failure) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    ThrowOn(failure, "write", path);
}

void Move(const Path& from, const Path& to) {
    RequireUnused(to);
    std::error_code failure;
    fs::rename(from, to, failure);
    ThrowOn(failure, "move", from);
}

void Copy(const Path& from, const Path& to) {
    RequireUnused(to);
    WriteAllBytes(to, ReadAllBytes(from));
}

Path UnusedPath(const Path& wanted) {
    Path path = wanted;
    for (int number = 2; Exists(path); ++number) path = fmt::format("{}_{}", wanted.string(), number);
    return path;
}

}  // namespace Files
