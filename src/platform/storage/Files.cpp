#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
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
    explicit OpenFile(const Path& path)
        : _path(path), _failure(Disk::Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, _descriptor)) {}
    ~OpenFile() {
        // What was read is whole whatever the close says.
        if (_descriptor >= 0) Disk::Close(_descriptor, _path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return _descriptor; }
    /// Why it could not be opened, or nothing.
    std::error_code Failure() const { return _failure; }

private:
    Path _path;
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

constexpr std::string_view TEMPORARY_MARK = ".tmp";

/// A name beside the file that no other write has, in this process or any other.
Path TemporaryFor(const Path& path) {
    static std::atomic<unsigned> writes = 0;
    return fmt::format("{}.{}-{}{}", path.string(), getpid(), ++writes, TEMPORARY_MARK);
}

/// Writes the bytes under a name of their own, then gives them the path, with what had it going or kept as `existing`
/// says. Gives what failed, or nothing.
std::error_code Place(const Path& path, std::span<const std::uint8_t> bytes, Disk::Existing existing) {
    const Path temporary = TemporaryFor(path);
    std::error_code failure;
    if (path.has_parent_path()) failure = MakeFolders(path.parent_path());
    if (!failure) failure = WriteDurably(temporary, bytes);
    if (!failure) failure = Disk::Rename(temporary, path, existing);
    if (failure) {
        Disk::Remove(temporary);
        return failure;
    }
    return Disk::SyncFolder(path.parent_path());
}

/// Removes what writes cut short by the end of their process left in the folder. Only while the folder is held, so
/// that no other launch is writing there.
void RemoveLeftovers(const Path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().ends_with(TEMPORARY_MARK) && !entry.is_directory(ignored)) {
            Disk::Remove(entry.path());
        }
    }
}

/// The folders that this process holds, kept apart from the class-wide state, which each application starts afresh. A
/// process forked from a launch shares its open folders, and with them their locks: a launch within it goes on with
/// such a lock rather than meeting it as another launch's, and only the process that took a lock lets it go.
struct HeldFolder {
    int descriptor;
    pid_t taker;
    dev_t device;
    ino_t node;
};
std::vector<HeldFolder> held;

}  // namespace

FolderLock::FolderLock(const Path& folder) {
    if (folder.empty()) return;  // no folder to keep anyone out of
    int descriptor = -1;
    struct stat status {};
    std::error_code failure = MakeFolders(folder);
    if (!failure) failure = Disk::Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, descriptor);
    if (!failure) failure = Disk::Status(descriptor, folder, status);
    const auto isThisFolder = [&](const HeldFolder& other) {
        return other.device == status.st_dev && other.node == status.st_ino;
    };
    if (!failure && std::ranges::any_of(held, isThisFolder)) {
        close(descriptor);
        return;
    }
    if (!failure && flock(descriptor, LOCK_EX | LOCK_NB) != 0) failure = {errno, std::generic_category()};
    if (failure) {
        if (descriptor >= 0) close(descriptor);
        if (failure == std::errc::operation_would_block) {
            throw FolderInUseError(fmt::format(
                "another launch of the game is playing with the saves in {}, and two would spoil each other's",
                folder.string()));
        }
        Log::Warning("Could not make sure that no other launch of the game uses {}: {}", folder.string(),
                     failure.message());
        return;
    }
    held.push_back({descriptor, getpid(), status.st_dev, status.st_ino});
    _descriptor = descriptor;
    RemoveLeftovers(folder);
}

FolderLock::~FolderLock() {
    const auto mine = std::ranges::find(held, _descriptor, &HeldFolder::descriptor);
    if (_descriptor < 0 || mine == held.end() || mine->taker != getpid()) return;
    close(_descriptor);
    held.erase(mine);
}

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
    // The open file holds more: the read was stopped, which says nothing of the bytes that it never gave.
    if (filled < bytes.size()) Fail("read", path, fmt::format("it gave {} of its {} bytes", filled, bytes.size()));
    return bytes;
}

void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    ThrowOn(Place(path, bytes, Disk::Existing::REPLACED), "write", path);
}

void Move(const Path& from, const Path& to) {
    std::error_code failure = Disk::Rename(from, to, Disk::Existing::KEPT);
    if (!failure) failure = Disk::SyncFolder(to.parent_path());
    if (!failure && from.parent_path() != to.parent_path()) failure = Disk::SyncFolder(from.parent_path());
    ThrowOn(failure, fmt::format("move {} to", from.string()), to);
}

void WriteNew(const Path& path, std::span<const std::uint8_t> bytes) {
    ThrowOn(Place(path, bytes, Disk::Existing::KEPT), "create", path);
}

void Copy(const Path& from, const Path& to) {
    ThrowOn(Place(to, ReadAllBytes(from), Disk::Existing::KEPT), fmt::format("copy {} to", from.string()), to);
}

Path UnusedPath(const Path& wanted) {
    Path path = wanted;
    for (int number = 2; Exists(path); ++number) path = fmt::format("{}_{}", wanted.string(), number);
    return path;
}

}  // namespace Files
