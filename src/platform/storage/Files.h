#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

/// A file could not be read, written or moved. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's own files. Every operation that fails throws `FileError` and leaves the disk as it was.
namespace Files {

using Path = std::filesystem::path;

/// The per-user folder that holds saves and preferences.
Path DataFolder();

/// Whether anything at all is there, a broken link included.
bool Exists(const Path& path);
Bytes ReadAllBytes(const Path& path);

/// Creates or replaces a file, and its folder if need be. However the process ends, the file is the old or the new one.
void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);

/// Neither overwrites an existing file: see `UnusedPath`.
void Move(const Path& from, const Path& to);
void Copy(const Path& from, const Path& to);

/// `wanted` if nothing is there, otherwise the first free one of `wanted` + "_2", "_3" and so on.
Path UnusedPath(const Path& wanted);

}  // namespace Files
