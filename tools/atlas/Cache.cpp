/*
 * Hands out finished files and folders by name and has the caller make those that are absent. Work
 * is drafted beside its final place and then renamed.
 */
#include "Cache.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path UserCacheFolder() {
    if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder) return fs::path(folder) / "nubbin/art";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/nubbin/art";
    return {};
}

}  // namespace

Cache::Cache(const fs::path& fallback) : _folder(UserCacheFolder()) {
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    // With neither variable set the folder is an empty path, which fails this test too and leads
    // to the fallback.
    if (access(_folder.c_str(), W_OK) == 0) return;
    _folder = fallback;
    fs::create_directories(_folder);
}

// 64-bit FNV-1a.
std::string Cache::Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

fs::path Cache::Get(const std::string& name, const std::function<void(const fs::path&)>& make) const {
    static std::atomic<int> draftCount;
    const fs::path finished = _folder / name;
    if (fs::exists(finished)) return finished;

    // The process id separates builds and the counter separates threads, so no two drafts share a
    // path.
    const fs::path draft = _folder / ("draft-" + std::to_string(getpid()) + "-" + std::to_string(draftCount++));
    make(draft);
    std::error_code failure;
    // A failed rename is accepted as long as the finished entry exists, because equal names mean
    // equal work.
    fs::rename(draft, finished, failure);
    fs::remove_all(draft);  // still there when another build was quicker
    if (!fs::exists(finished)) throw fs::filesystem_error("cannot fill the art cache", finished, failure);
    return finished;
}
