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

/// Asks the fault, then makes the call, which gives -1 and sets `errno` when it fails.
template <class Call>
std::error_code Perform(Files::Operation operation, const Files::Path& path, Call call) {
    if (const std::error_code failure = fault ? fault(operation, path) : std::error_code{}) return failure;
    return call() < 0 ? std::error_code(errno, std::generic_category()) : std::error_code{};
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
    return Perform(Files::Operation::READ, path, [&] {
        // A file cut short while it is read gives what it still holds.
        while (filled < into.size()) {
            const ssize_t count = read(descriptor, into.data() + filled, into.size() - filled);
            if (count == 0) break;
            if (count > 0) {
                filled += static_cast<std::size_t>(count);
            } else if (errno != EINTR) {
                return -1;
            }
        }
        return 0;
    });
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

std::error_code Rename(const Files::Path& from, const Files::Path& to) {
    return Perform(Files::Operation::RENAME, from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

std::error_code Remove(const Files::Path& path) {
    return Perform(Files::Operation::REMOVE, path, [&] { return std::remove(path.c_str()); });
}

std::error_code MakeFolder(const Files::Path& path) {
    return Perform(Files::Operation::MAKE_FOLDER, path, [&] { return mkdir(path.c_str(), FOLDER_MODE); });
}

}  // namespace Disk

void Files::SetFault(Fault newFault) { Disk::fault = std::move(newFault); }
