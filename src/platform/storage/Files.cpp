#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <functional>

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

/// Folders that this process made and could not yet sync into the folder that holds each: until then a power cut can
/// lose them with all that is saved in them, so each write into one tries again first.
std::vector<Path> undurable;

/// The folder and those above it, as far as they are missing.
std::error_code MakeMissingFolders(const Path& folder) {
    struct stat status {};
    const std::error_code failure = Disk::Status(folder, Disk::Links::FOLLOW, status);
    if (!failure) return S_ISDIR(status.st_mode) ? std::error_code{} : std::make_error_code(std::errc::not_a_directory);
    if (failure != std::errc::no_such_file_or_directory) return failure;
    if (const Path above = folder.parent_path(); !above.empty() && above != folder) {
        if (const std::error_code aboveFailure = MakeMissingFolders(above)) return aboveFailure;
    }
    const std::error_code making = Disk::MakeFolder(folder);
    if (!making) undurable.push_back(folder);
    // Made by someone else meanwhile: what was wanted is there.
    if (making == std::errc::file_exists && !Disk::Status(folder, Disk::Links::FOLLOW, status) &&
        S_ISDIR(status.st_mode)) {
        return {};
    }
    return making;
}

/// Syncs the folder above each one on the way to `folder` that this process made, as far as it was not yet.
std::error_code SyncMadeFolders(const Path& folder) {
    for (auto made = undurable.begin(); made != undurable.end();) {
        if (std::mismatch(made->begin(), made->end(), folder.begin(), folder.end()).first != made->end()) {
            ++made;  // not on the way
        } else if (const std::error_code failure = Disk::SyncFolder(made->parent_path())) {
            return failure;
        } else {
            made = undurable.erase(made);
        }
    }
    return {};
}

/// The folder and those above it, as far as they are missing, each lasting as it is made.
std::error_code MakeFolders(const Path& folder) {
    const std::error_code failure = MakeMissingFolders(folder);
    return failure ? failure : SyncMadeFolders(folder);
}

constexpr std::string_view TEMPORARY_MARK = ".tmp";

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

/// The folder, made when it is missing, and opened. Gives what failed, or nothing.
std::error_code OpenFolder(const Path& folder, Disk::HeldFolder& opened) {
    opened = {.path = folder, .taker = getpid()};
    struct stat status {};
    std::error_code failure = MakeMissingFolders(folder);
    if (!failure) failure = Disk::Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, opened.descriptor);
    if (!failure) failure = Disk::Status(opened.descriptor, folder, status);
    if (failure && opened.descriptor >= 0) close(std::exchange(opened.descriptor, -1));
    opened.device = status.st_dev;
    opened.node = status.st_ino;
    return failure;
}

/// Whether the folder holds anything but what writes cut short left: saves that this launch did not read. Where the
/// system will not say, gives why.
std::error_code HoldsFiles(const Path& folder, bool& holds) {
    std::error_code failure;
    holds = false;
    for (auto entry = std::filesystem::directory_iterator(folder, failure);
         !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        if (!entry->path().filename().string().ends_with(TEMPORARY_MARK)) holds = true;
    }
    return failure;
}

/// Locks the folder just opened, and holds it from then on, in place of any that had its name before. `mayBeTaken`, if
/// any, is asked once the lock is taken, and the folder is let go again when it gives a failure. Gives what failed, or
/// nothing.
std::error_code Hold(const Disk::HeldFolder& opened, const std::function<std::error_code()>& mayBeTaken = {}) {
    std::error_code failure = Disk::Lock(opened.descriptor, opened.path);
    if (!failure && mayBeTaken) failure = mayBeTaken();
    if (failure) {
        close(opened.descriptor);
        return failure;
    }
    // The folder that had the name is given up with its lock: names there lead to the one held now.
    auto& held = Disk::HeldFolders();
    if (const auto was = std::ranges::find(held, opened.path, &Disk::HeldFolder::path); was != held.end()) {
        close(was->descriptor);
        *was = opened;
    } else {
        held.push_back(opened);
    }
    RemoveLeftovers(opened.path);
    return {};
}

std::string InUse(const Path& folder) {
    return fmt::format("another launch of the game is playing with the saves in {}, and two would spoil each other's",
                       folder.string());
}

/// Sees that a write into a folder that this launch holds goes into the folder at its name, held still. The saves go
/// by name, the lock by the folder itself: when the folder was moved away or removed while the game played, the one
/// now at its name, made if need be, is taken in its place, and while another launch holds that one, or it holds files
/// that this launch never read (another launch's saves, or a copy the player put there), nothing is written. Where the
/// system will not say what the name leads to, nothing is written either.
std::error_code FollowFolder(const Path& folder) {
    auto& held = Disk::HeldFolders();
    const auto mine = std::ranges::find(held, folder, &Disk::HeldFolder::path);
    if (mine == held.end()) return {};
    struct stat status {};
    const std::error_code looking = Disk::Status(folder, Disk::Links::FOLLOW, status);
    if (looking && looking != std::errc::no_such_file_or_directory) return looking;
    if (!looking && status.st_dev == mine->device && status.st_ino == mine->node) return {};
    Disk::HeldFolder opened;
    if (const std::error_code failure = OpenFolder(folder, opened)) return failure;
    const auto isEmpty = [&]() -> std::error_code {
        bool holds = false;
        const std::error_code failure = HoldsFiles(folder, holds);
        return failure ? failure : holds ? Disk::FolderNotRead() : std::error_code{};
    };
    if (const std::error_code failure = Hold(opened, isEmpty)) {
        return failure == std::errc::operation_would_block ? Disk::FolderInUse() : failure;
    }
    Log::Warning("{} was moved or removed while the game played: the saves go on in the folder now at its name",
                 folder.string());
    return SyncMadeFolders(folder);
}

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
    if (path.has_parent_path()) failure = FollowFolder(path.parent_path());
    if (!failure && path.has_parent_path()) failure = MakeFolders(path.parent_path());
    if (!failure) failure = WriteDurably(temporary, bytes);
    if (!failure) failure = Disk::Rename(temporary, path, existing);
    if (failure) {
        Disk::Remove(temporary);
        return failure;
    }
    return Disk::SyncFolder(path.parent_path());
}

}  // namespace

FolderLock::FolderLock(const Path& folder) : _folder(folder) {
    if (folder.empty()) return;  // no folder to keep anyone out of
    Disk::HeldFolder opened;
    std::error_code failure = OpenFolder(folder, opened);
    const auto isThisFolder = [&](const Disk::HeldFolder& other) {
        return other.device == opened.device && other.node == opened.node;
    };
    // A relaunch in a process forked from a launch goes on with its lock rather than meeting it as another launch's.
    if (!failure && std::ranges::any_of(Disk::HeldFolders(), isThisFolder)) {
        close(opened.descriptor);
        return;
    }
    if (!failure) failure = Hold(opened);
    if (failure == std::errc::operation_would_block) throw FolderInUseError(InUse(folder));
    if (failure) {
        Log::Warning("Could not make sure that no other launch of the game uses {}: {}", folder.string(),
                     failure.message());
        return;
    }
    _hasTaken = true;
    // A folder just made lasts before anything is saved in it; should the sync fail, the first save tries again, and
    // fails as it would.
    SyncMadeFolders(folder);
}

FolderLock::~FolderLock() {
    auto& held = Disk::HeldFolders();
    const auto mine = std::ranges::find(held, _folder, &Disk::HeldFolder::path);
    if (!_hasTaken || mine == held.end() || mine->taker != getpid()) return;
    close(mine->descriptor);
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
    std::error_code failure = FollowFolder(to.parent_path());
    if (!failure) failure = Disk::Rename(from, to, Disk::Existing::KEPT);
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
