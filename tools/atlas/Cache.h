#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Finished work, named after the hash of what it was made from and shared by all checkouts. Safe to delete.
class Cache {
public:
    /// In $XDG_CACHE_HOME or ~/.cache; in `fallback` when neither can be written.
    explicit Cache(const std::filesystem::path& fallback);

    static std::string Hash(std::string_view bytes);

    bool Has(const std::string& name) const { return std::filesystem::exists(_folder / name); }

    /// The file or folder `name`. If it is missing, `make` creates it under a temporary path, so that builds running
    /// side by side never see half of it.
    std::filesystem::path Get(const std::string& name,
                              const std::function<void(const std::filesystem::path&)>& make) const;

private:
    std::filesystem::path _folder;
};
