#pragma once

#include <sys/stat.h>

#include <vector>

#include "platform/storage/Files.h"

/// The calls that the storage layer makes of the system, one for each `Files::Operation`. Each asks the fault first,
/// and gives what failed, or nothing. Nothing outside the layer uses them.
namespace Disk {

/// Whether a link at the end of a path is followed, or is itself what the call is about.
enum class Links { FOLLOW, KEEP };

/// A folder that this process holds against every other launch. A name in it is reached through the folder as it was
/// opened, never by the folder's path again: a folder moved away and made again under its name is another folder,
/// which another launch may hold.
struct HeldFolder {
    Files::Path path;
    int descriptor = -1;
    /// Only the process that took the lock lets it go: one forked from it shares the open folder, and the lock with it.
    pid_t taker = 0;
    dev_t device = 0;
    ino_t node = 0;
};
/// Kept apart from the class-wide state, which each application starts afresh, since the locks outlive it.
std::vector<HeldFolder>& HeldFolders();

std::error_code Status(const Files::Path& path, Links links, struct stat& status);
/// Of an open file, so that nothing can take the name between the look and what follows it.
std::error_code Status(int descriptor, const Files::Path& path, struct stat& status);
/// A file that it makes has the usual permissions, less what the umask takes.
std::error_code Open(const Files::Path& path, int flags, int& descriptor);
/// Fills as much of `into` as the file gives before its end, and counts it in `filled`.
std::error_code Read(int descriptor, const Files::Path& path, std::span<std::uint8_t> into, std::size_t& filled);
/// All of the bytes, or a failure.
std::error_code Write(int descriptor, const Files::Path& path, std::span<const std::uint8_t> bytes);
/// Returns once what was written is on the disk itself.
std::error_code Sync(int descriptor, const Files::Path& path);
/// Syncs the folder itself, so that what was renamed or made in it stays so however the power goes.
std::error_code SyncFolder(const Files::Path& folder);
/// Locks the open folder against every other process without waiting, as often as a signal cuts the call short. Fails
/// with "operation would block" while another holds it.
std::error_code Lock(int descriptor, const Files::Path& folder);
/// The descriptor is gone afterwards, whatever the answer.
std::error_code Close(int descriptor, const Files::Path& path);

/// What becomes of a file that already has the name a rename gives.
enum class Existing { REPLACED, KEPT };
/// With `KEPT`, fails with "file exists" when anything has the name, even if it came there after the caller looked.
std::error_code Rename(const Files::Path& from, const Files::Path& to, Existing existing);
/// The name itself, a file or an empty folder: never what a link leads to.
std::error_code Remove(const Files::Path& path);
std::error_code MakeFolder(const Files::Path& path);

/// What a write fails with when the data folder was moved or removed while the game played, and another launch has
/// taken the one made in its place.
std::error_code FolderInUse();
/// What a write fails with when the folder was moved or removed while the game played, and the one made in its place
/// holds files that this launch never read, which it must not write over.
std::error_code FolderNotRead();

}  // namespace Disk
