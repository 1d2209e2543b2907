#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/storage/DateTime.h"
#include "platform/storage/Disk.h"
#include "platform/storage/DurableWrite.h"

namespace Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const Path& path, std::string_view reason) {
    throw FileError(fmt::format("Could not {} {}: {}", action, path.string(), reason));
}

void ThrowOn(std::error_code failure, std::string_view action, const Path& path) {
    if (failure) Fail(action, path, failure.message());
}

[[noreturn]] void FailUnusable(const Path& path, std::string_view reason) {
    throw UnusableFileError(fmt::format("Could not read {}: {}", path.string(), reason));
}

/// Whether an open failed on what has the name rather than on the system: a link that leads nowhere or round to
/// itself, or a socket, fails so however often it is tried.
bool IsUnusable(std::error_code failure) {
    using enum std::errc;
    return failure == no_such_file_or_directory || failure == not_a_directory ||
           failure == too_many_symbolic_link_levels || failure == no_such_device_or_address ||
           failure == is_a_directory;
}

/// Closes the file when the read ends, however it ends.
class OpenFile {
public:
    explicit OpenFile(const Path& path) : _failure(Disk::Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, _descriptor)) {}
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return _descriptor; }
    /// Why it could not be opened, or nothing.
    std::error_code Failure() const { return _failure; }

private:
    int _descriptor = -1;
    std::error_code _failure;
};

/// How many bytes the open file holds. Judged on the open file, so that nothing can take the name between the check
/// and the read.
std::size_t SizeToRead(const OpenFile& file, const Path& path) {
    if (IsUnusable(file.Failure())) FailUnusable(path, file.Failure().message());
    ThrowOn(file.Failure(), "read", path);
    struct stat status {};
    ThrowOn(Disk::Status(file.Descriptor(), path, status), "read", path);
    if (S_ISDIR(status.st_mode)) FailUnusable(path, std::make_error_code(std::errc::is_a_directory).message());
    // Opened without waiting, a pipe or a device gives nothing, or gives for ever: neither is the player's file.
    if (!S_ISREG(status.st_mode)) FailUnusable(path, "it is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > LARGEST_FILE) {
        FailUnusable(path, fmt::format("it holds {} bytes, far beyond any of the game's", status.st_size));
    }
    return static_cast<std::size_t>(status.st_size);
}

/// The folder and those above it, as far as they are missing.
std::error_code MakeFolders(const Path& folder) {
    struct stat status {};
    const std::error_code failure = Disk::Status(folder, Disk::Links::FOLLOW, status);
    if (!failure) return S_ISDIR(status.st_mode) ? std::error_code{} : std::make_error_code(std::errc::not_a_directory);
    if (failure != std::errc::no_such_file_or_directory) return failure;
    if (const Path above = folder.parent_path(); !above.empty() && above != folder) {
        if (const std::error_code aboveFailure = MakeFolders(above)) return aboveFailure;
    }
    const std::error_code making = Disk::MakeFolder(folder);
    // Made by someone else meanwhile: what was wanted is there.
    if (making == std::errc::file_exists && !Disk::Status(folder, Disk::Links::FOLLOW, status) &&
        S_ISDIR(status.st_mode)) {
        return {};
    }
    return making;
}

void RequireUnused(const Path& path) {
    if (Exists(path)) ThrowOn(std::make_error_code(std::errc::file_exists), "create", path);
}

}  // namespace

Path DataFolder() { return Application::Options().dataFolder; }

bool Exists(const Path& path) {
    // The entry itself: a link that leads nowhere, or round to itself, still takes the name.
    struct stat status {};
    const std::error_code failure = Disk::Status(path, Disk::Links::KEEP, status);
    // Only these say that nothing is there; a folder that may not be searched says nothing either way.
    if (failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory) return false;
    ThrowOn(failure, "look for", path);
    return true;
}

Bytes ReadAllBytes(const Path& path) {
    const OpenFile file(path);
    Bytes bytes(SizeToRead(file, path));
    std::size_t filled = 0;
    ThrowOn(Disk::Read(file.Descriptor(), path, bytes, filled), "read", path);
    bytes.resize(filled);
    return bytes;
}

void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    const Path temporary = path.string() + ".tmp";
    std::error_code failure;
    if (path.has_parent_path()) failure = MakeFolders(path.parent_path());
    if (!failure) failure = WriteDurably(temporary, bytes);
    if (!failure) failure = Disk::Rename(temporary, path);
    if (failure) Disk::Remove(temporary);
    ThrowOn(failure, "write", path);
}

void Move(const Path& from, const Path& to) {
    RequireUnused(to);
    ThrowOn(Disk::Rename(from, to), "move", from);
}

void WriteNew(const Path& path, std::span<const std::uint8_t> bytes) {
    RequireUnused(path);
    WriteAllBytes(path, bytes);
}

void Copy(const Path& from, const Path& to) { WriteNew(to, ReadAllBytes(from)); }

Path SetAside(const Path& path) {
    const Path aside = UnusedPath(path.string() + DateTime::Now().Format("_bakyyyyMMddHHmmss"));
    Move(path, aside);
    return aside;
}

Path UnusedPath(const Path& wanted) {
    Path path = wanted;
    for (int number = 2; Exists(path); ++number) path = fmt::format("{}_{}", wanted.string(), number);
    return path;
}

}  // namespace Files
