#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <system_error>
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

/// What has the name is nothing the game can read, whatever the disk does: a folder, a pipe, a link that leads nowhere
/// or round to itself, or a file far larger than any of the game's. Any other failure to read is the system's refusal,
/// which says nothing about the file.
class UnusableFileError : public FileError {
public:
    using FileError::FileError;
};

/// Another launch of the game holds the data folder: this one must not touch it.
class FolderInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The per-user folder that holds saves and preferences. Empty when the player has no home folder to keep it in: then
/// nothing has a name there, and whatever is written there fails, saying why.
Path DataFolder();

/// No file of the player's comes near this: a run late in the game takes some 20 kB, the settings some 300 bytes.
constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{1} << 20;

/// Whether anything has the name, even a link that leads nowhere. Throws when the system will not say.
bool Exists(const Path& path);
/// Only a plain file is read, and only up to `LARGEST_FILE`: anything else is refused before memory is taken for it,
/// with `UnusableFileError`, and nothing there can keep the read waiting.
Bytes ReadAllBytes(const Path& path);

/// Creates or replaces a file, and makes its missing folders, which only the player may open. However the process ends,
/// the file is the old or the new one.
void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);

/// Makes a file that nothing has the name of, durably, as `WriteAllBytes` does; never replaces one that came there
/// after the caller looked.
void WriteNew(const Path& path, std::span<const std::uint8_t> bytes);

/// Neither replaces a file that has the name, even one that came there after the caller looked: see `UnusedPath`.
void Move(const Path& from, const Path& to);
void Copy(const Path& from, const Path& to);

/// `wanted` if nothing is there, otherwise the first free one of `wanted` + "_2", "_3" and so on.
Path UnusedPath(const Path& wanted);

/// Keeps every other launch of the game out of a folder for as long as it lives, however the process ends, so that no
/// two launches write the same saves. It makes the folder when it is missing. What is read and written in the folder
/// goes into the folder held, never by its name: should the folder be moved away or removed while the game plays, the
/// next write takes the one at its name, made if need be, or fails while another launch holds that one or it holds
/// files that this launch never read.
class FolderLock {
public:
    /// Throws `FolderInUseError` while another launch holds the folder. A folder that cannot be made or locked for any
    /// other reason is said so and left to fail as each of its files does.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    Path _folder;
    /// Whether this lock took the folder, rather than going on with the lock of a launch of this process.
    bool _hasTaken = false;
};

/// Every call that this layer makes of the disk is one of these. Syncing a file's folder, after a rename in it, is one
/// SYNC of the folder.
enum class Operation { STAT, OPEN, READ, WRITE, SYNC, RENAME, REMOVE, MAKE_FOLDER, CLOSE, LOCK };
/// Asked before each operation on the disk, with the path it is about; an error that it returns makes the operation
/// fail with that error, as the system would. For tests only.
using Fault = std::function<std::error_code(Operation, const Path&)>;
/// What a fault gives for a READ to make it come back short, with no error, as a read that found the end of the file
/// at once would.
std::error_code ShortRead();
/// An empty one lets the disk answer for itself again, as does the start of each application.
void SetFault(Fault fault);

}  // namespace Files
