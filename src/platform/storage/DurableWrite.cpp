#include "platform/storage/DurableWrite.h"

#include <fcntl.h>

#include "platform/storage/Disk.h"

std::error_code WriteDurably(const Files::Path& path, std::span<const std::uint8_t> bytes) {
    const std::error_code removal = Disk::Remove(path);
    if (removal && removal != std::errc::no_such_file_or_directory) return removal;
    // Made here or not at all: should anything take the name meanwhile, even a link, the open fails.
    int descriptor = -1;
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    if (const std::error_code failure = Disk::Open(path, flags, descriptor)) return failure;

    std::error_code failure = Disk::Write(descriptor, path, bytes);
    if (!failure) failure = Disk::Sync(descriptor, path);
    // A close can be the first to hear that the disk did not take the bytes.
    const std::error_code closing = Disk::Close(descriptor, path);
    return failure ? failure : closing;
}
