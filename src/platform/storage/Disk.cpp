#include "platform/storage/Disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/ClassWide.h"

namespace Disk {
namespace {

constexpr mode_t FILE_MODE = 0666;
/// The folders that the game makes are open to the player alone, as the base-directory convention asks of them.
constexpr mode_t FOLDER_MODE = 0700;

Files::Fault& fault = ClassWide<Files::Fault>();

/// The failures that the layer gives of its own, beside the system's.
enum class Trouble { NO_FOLDER = 1, SHORT_READ, FOLDER_IN_USE, FOLDER_NOT_READ };

class TroubleCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }

    std::string message(int trouble) const override {
        switch (static_cast<Trouble>(trouble)) {
            case Trouble::NO_FOLDER: return "the player has no home folder to keep the saves in";
            case Trouble::SHORT_READ: return "the read came back short";
            case Trouble::FOLDER_IN_USE:
                return "the folder of the saves was moved or removed while the game played, and another launch of the "
                       "game now plays with the saves in the one made in its place";
            case Trouble::FOLDER_NOT_READ:
                return "the folder of the saves was moved or removed while the game played, and the one now in its "
                       "place holds files that this launch did not read";
        }
        return "unknown";
    }

    /// Where there is no folder, nothing has any name.
    std::error_condition default_error_condition(int trouble) const noexcept override {
        if (static_cast<Trouble>(trouble) == Trouble::NO_FOLDER) return std::errc::no_such_file_or_directory;
        return {trouble, *this};
    }
};

std::error_code MakeError(Trouble trouble) {
    static const TroubleCategory category;
    return {static_cast<int>(trouble), category};
}

/// What the call failed with, from `errno`, when it gave -1.
std::error_code Answer(int result) {
    return result < 0 ? std::error_code(errno, std::generic_category()) : std::error_code{};
}

/// Why the operation must fail before it is tried, or nothing. Every file of the player's lies in the data folder,
/// which is always a whole path: a name that is not is in no folder, as when the player has no home folder.
std::error_code Ask(Files::Operation operation, const Files::Path& path) {
    if (path.is_relative()) return MakeError(Trouble::NO_FOLDER);
    return fault ? fault(operation, path) : std::error_code{};
}

/// Asks, then makes the call, which gives -1 and sets `errno` when it fails.
template <class Call>
std::error_code Perform(Files::Operation operation, const Files::Path& path, Call call) {
    if (const std::error_code failure = Ask(operation, path)) return failure;
    return Answer(call());
}

/// A name as the system calls take it: within the held folder that it lies in, or else the whole path.
struct Within {
    explicit Within(const Files::Path& path) : name(path.string()) {
        if (!path.has_filename()) return;
        const Files::Path parent = path.parent_path();
        for (const HeldFolder& held : HeldFolders()) {
            if (held.path == parent) {
                folder = held.descriptor;
                name = path.filename().string();
                return;
            }
        }
    }
    int folder = AT_FDCWD;
    std::string name;
};

const HeldFolder* HeldAs(const Files::Path& folder) {
    const auto held = std::ranges::find(HeldFolders(), folder, &HeldFolder::path);
    return held == HeldFolders().end() ? nullptr : &*held;
}

}  // namespace

std::vector<HeldFolder>& HeldFolders() {
    static std::vector<HeldFolder> held;
    return held;
}

std::error_code Status(const Files::Path& path, Links links, struct stat& status) {
    const int flags = links == Links::KEEP ? AT_SYMLINK_NOFOLLOW : 0;
    const Within within(path);
    return Perform(Files::Operation::STAT, path,
                   [&] { return fstatat(within.folder, within.name.c_str(), &status, flags); });
}

std::error_code Status(int descriptor, const Files::Path& path, struct stat& status) {
    return Perform(Files::Operation::STAT, path, [&] { return fstat(descriptor, &status); });
}

std::error_code Open(const Files::Path& path, int flags, int& descriptor) {
    const Within within(path);
    return Perform(Files::Operation::OPEN, path,
                   [&] { return descriptor = openat(within.folder, within.name.c_str(), flags, FILE_MODE); });
}

std::error_code Read(int descriptor, const Files::Path& path, std::span<std::uint8_t> into, std::size_t& filled) {
    filled = 0;
    const std::error_code failure = Ask(Files::Operation::READ, path);
    if (failure == Files::ShortRead()) return {};
    if (failure) return failure;
    return Answer([&] {
        while (filled < into.size()) {
            const ssize_t count = read(descriptor, into.data() + filled, into.size() - filled);
            if (count == 0) break;  // the end came early: the caller knows the size it expected
            if (count > 0) {
                filled += static_cast<std::size_t>(count);
            } else if (errno != EINTR) {
                return -1;
            }
        }
        return 0;
    }());
}

std::error_code Write(int descriptor, const Files::Path& path, std::span<const std::uint8_t> bytes) {
    return Perform(Files::Operation::WRITE, path, [&] {
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
            if (count > 0) {
                written += static_cast<std::size_t>(count);
            } else if (count == 0) {
                errno = ENOSPC;  // the disk took nothing, and would take nothing the next time either
                return -1;
            } else if (errno != EINTR) {
                return -1;
            }
        }
        return 0;
    });
}

std::error_code Sync(int descriptor, const Files::Path& path) {
    return Perform(Files::Operation::SYNC, path, [&] { return fsync(descriptor); });
}

std::error_code SyncFolder(const Files::Path& folder) {
    if (const HeldFolder* held = HeldAs(folder)) {
        return Perform(Files::Operation::SYNC, folder, [&] { return fsync(held->descriptor); });
    }
    const Within within(folder);
    return Perform(Files::Operation::SYNC, folder, [&] {
        const int descriptor = openat(within.folder, within.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return -1;
        const int synced = fsync(descriptor);
        const int error = errno;
        close(descriptor);
        errno = error;
        return synced;
    });
}

std::error_code Lock(int descriptor, const Files::Path& folder) {
    std::error_code failure;
    do {
        failure = Perform(Files::Operation::LOCK, folder, [&] { return flock(descriptor, LOCK_EX | LOCK_NB); });
    } while (failure == std::errc::interrupted);
    return failure;
}

std::error_code Close(int descriptor, const Files::Path& path) {
    const std::error_code failure = Ask(Files::Operation::CLOSE, path);
    // Even a close that fails gives the descriptor up, so it is made whatever the fault says.
    const std::error_code closing = Answer(close(descriptor));
    return failure ? failure : closing;
}

std::error_code Rename(const Files::Path& from, const Files::Path& to, Existing existing) {
    const Within source(from), target(to);
    const int sourceFolder = source.folder, targetFolder = target.folder;
    const char *sourceName = source.name.c_str(), *targetName = target.name.c_str();
    return Perform(Files::Operation::RENAME, from, [&] {
        if (existing == Existing::REPLACED) return renameat(sourceFolder, sourceName, targetFolder, targetName);
        const int renamed = renameat2(sourceFolder, sourceName, targetFolder, targetName, RENAME_NOREPLACE);
        if (renamed == 0 || errno != EINVAL) return renamed;
        // A file system that cannot rename so can still give the file a second name, which no file may have yet.
        if (linkat(sourceFolder, sourceName, targetFolder, targetName, 0) != 0) return -1;
        if (unlinkat(sourceFolder, sourceName, 0) == 0) return 0;
        const int error = errno;
        unlinkat(targetFolder, targetName, 0);
        errno = error;
        return -1;
    });
}

std::error_code Remove(const Files::Path& path) {
    const Within within(path);
    return Perform(Files::Operation::REMOVE, path, [&] {
        const int removed = unlinkat(within.folder, within.name.c_str(), 0);
        return removed == 0 || errno != EISDIR ? removed : unlinkat(within.folder, within.name.c_str(), AT_REMOVEDIR);
    });
}

std::error_code MakeFolder(const Files::Path& path) {
    const Within within(path);
    return Perform(Files::Operation::MAKE_FOLDER, path,
                   [&] { return mkdirat(within.folder, within.name.c_str(), FOLDER_MODE); });
}

}  // namespace Disk

std::error_code Disk::FolderInUse() { return MakeError(Trouble::FOLDER_IN_USE); }

std::error_code Disk::FolderNotRead() { return MakeError(Trouble::FOLDER_NOT_READ); }

std::error_code Files::ShortRead() { return Disk::MakeError(Disk::Trouble::SHORT_READ); }

void Files::SetFault(Fault newFault) { Disk::fault = std::move(newFault); }
