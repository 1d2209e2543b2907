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

/// No file of the player's comes near this: a run late in the game takes some 20 kB, the settings some 300 bytes.
constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{1} << 20;

/// Whether anything has the name, even a link that leads nowhere.
bool Exists(const Path& path);
/// Only a plain file is read, and only up to `LARGEST_FILE`: anything else is refused before memory is taken for it,
/// and nothing there can keep the read waiting.
Bytes ReadAllBytes(const Path& path);

/// Creates or replaces a file, and makes its missing folders, which only the player may open. However the process ends,
/// the file is the old or the new one.
void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);

/// Neither overwrites an existing file: see `UnusedPath`.
void Move(const Path& from, const Path& to);
void Copy(const Path& from, const Path& to);

/// Moves a file that cannot be used out of the way, to its name with "_bak" and the time, and returns where it went.
Path SetAside(const Path& path);

/// `wanted` if nothing is there, otherwise the first free one of `wanted` + "_2", "_3" and so on.
Path UnusedPath(const Path& wanted);

}  // namespace Files
