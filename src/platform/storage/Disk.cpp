#include "platform/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/core/ClassWide.h"

namespace Disk {
namespace {

constexpr mode_t FILE_MODE = 0666;
/// The folders that the game makes are open to the player alone, as the base-directory convention asks of them.
constexpr mode_t FOLDER_MODE = 0700;

Files::Fault& fault = ClassWide<Files::Fault>();

/// The failures that the layer gives of its own, beside the system's.
enum class Trouble { NO_FOLDER = 1, SHORT_READ };

class TroubleCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }

    std::string message(int trouble) const override {
        return static_cast<Trouble>(trouble) == Trouble::NO_FOLDER
                   ? "the player has no home folder to keep the saves in"
                   : "the read came back short";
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

}  // namespace

std::error_code Status(const Files::Path& path, Links links, struct stat& status) {
    const int flags = links == Links::KEEP ? AT_SYMLINK_NOFOLLOW : 0;
    return Perform(Files::Operation::STAT, path, [&] { return fstatat(AT_FDCWD, path.c_str(), &status, flags); });
}

std::error_code Status(int descriptor, const Files::Path& path, struct stat& status) {
    return Perform(Files::Operation::STAT, path, [&] { return fstat(descriptor, &status); });
}

std::error_code Open(const Files::Path& path, int flags, int& descriptor) {
    return Perform(Files::Operation::OPEN, path, [&] { return descriptor = open(path.c_str(), flags, FILE_MODE); });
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
    return Perform(Files::Operation::SYNC, folder, [&] {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return -1;
        const int synced = fsync(descriptor);
        const int error = errno;
        close(descriptor);
        errno = error;
        return synced;
    });
}

std::error_code Close(int descriptor, const Files::Path& path) {
    const std::error_code failure = Ask(Files::Operation::CLOSE, path);
    // Even a close that fails gives the descriptor up, so it is made whatever the fault says.
    const std::error_code closing = Answer(close(descriptor));
    return failure ? failure : closing;
}

std::error_code Rename(const Files::Path& from, const Files::Path& to, Existing existing) {
    return Perform(Files::Operation::RENAME, from, [&] {
        if (existing == Existing::REPLACED) return std::rename(from.c_str(), to.c_str());
        const int renamed = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
        if (renamed == 0 || errno != EINVAL) return renamed;
        // A file system that cannot rename so can still give the file a second name, which no file may have yet.
        if (link(from.c_str(), to.c_str()) != 0) return -1;
        if (unlink(from.c_str()) == 0) return 0;
        const int error = errno;
        unlink(to.c_str());
        errno = error;
        return -1;
    });
}

std::error_code Remove(const Files::Path& path) {
    return Perform(Files::Operation::REMOVE, path, [&] { return std::remove(path.c_str()); });
}

std::error_code MakeFolder(const Files::Path& path) {
    return Perform(Files::Operation::MAKE_FOLDER, path, [&] { return mkdir(path.c_str(), FOLDER_MODE); });
}

}  // namespace Disk

std::error_code Files::ShortRead() { return Disk::MakeError(Disk::Trouble::SHORT_READ); }

void Files::SetFault(Fault newFault) { Disk::fault = std::move(newFault); }
