#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/Application.h"
#include "platform/storage/DateTime.h"
#include "platform/storage/DurableWrite.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const Path& path, std::string_view reason) {
    throw FileError(fmt::format("Could not {} {}: {}", action, path.string(), reason));
}

void ThrowOn(std::error_code failure, std::string_view action, const Path& path) {
    if (failure) Fail(action, path, failure.message());
}

constexpr mode_t PRIVATE_FOLDER = 0700;

std::error_code LastFailure() { return {errno, std::generic_category()}; }

/// Closes the file when the read ends, however it ends.
class OpenFile {
public:
    explicit OpenFile(const Path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (_descriptor < 0) _failure = LastFailure();
    }
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return _descriptor; }
    /// Why it could not be opened, or nothing.
    std::error_code Failure() const { return _failure; }

private:
    int _descriptor;
    std::error_code _failure;
};

/// How many bytes the open file holds. Judged on the open file, so that nothing can take the name between the check
/// and the read.
std::size_t SizeToRead(const OpenFile& file, const Path& path) {
    ThrowOn(file.Failure(), "read", path);
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0) ThrowOn(LastFailure(), "read", path);
    if (S_ISDIR(status.st_mode)) ThrowOn(std::make_error_code(std::errc::is_a_directory), "read", path);
    // Opened without waiting, a pipe or a device gives nothing, or gives for ever: neither is the player's file.
    if (!S_ISREG(status.st_mode)) Fail("read", path, "it is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > LARGEST_FILE) {
        Fail("read", path, fmt::format("it holds {} bytes, far beyond any of the game's", status.st_size));
    }
    return static_cast<std::size_t>(status.st_size);
}

/// Makes the folder, and each missing one above it, open to the player alone, as the base-directory convention asks of
/// the folders that it names.
std::error_code MakeFolders(const Path& folder) {
    std::error_code unreachable;
    if (fs::is_directory(folder, unreachable)) return {};
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        if (const auto failure = MakeFolders(folder.parent_path())) return failure;
    }
    if (mkdir(folder.c_str(), PRIVATE_FOLDER) != 0 && errno != EEXIST) return LastFailure();
    return {};
}

void RequireUnused(const Path& path) {
    if (Exists(path)) ThrowOn(std::make_error_code(std::errc::file_exists), "create", path);
}

}  // namespace

Path DataFolder() { return Application::Options().dataFolder; }

bool Exists(const Path& path) {
    // The entry itself: a link that leads nowhere, or round to itself, still takes the name.
    std::error_code unreachable;
    return fs::exists(fs::symlink_status(path, unreachable));
}

Bytes ReadAllBytes(const Path& path) {
    const OpenFile file(path);
    Bytes bytes(SizeToRead(file, path));
    // A file cut short while it is read gives what it still holds.
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            ThrowOn(LastFailure(), "read", path);
        }
    }
    bytes.resize(filled);
    return bytes;
}

void WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes) {
    const Path temporary = path.string() + ".tmp";
    std::error_code failure;
    if (path.has_parent_path()) failure = MakeFolders(path.parent_path());
    if (!failure) failure = WriteDurably(temporary, bytes);
    if (!failure) fs::rename(temporary, path, failure);
    if (failure) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    ThrowOn(failure, "write", path);
}

void Move(const Path& from, const Path& to) {
    RequireUnused(to);
    std::error_code failure;
    fs::rename(from, to, failure);
    ThrowOn(failure, "move", from);
}

void Copy(const Path& from, const Path& to) {
    RequireUnused(to);
    WriteAllBytes(to, ReadAllBytes(from));
}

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
