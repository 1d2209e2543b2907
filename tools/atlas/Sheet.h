#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"

class Cache;

/// Pictures that are packed together: those of one top folder, a single drawing that is too big for an atlas, or a
/// figure with its parts. A scene shows few figures of a folder, and each then brings only its own page to the device.
class Sheet {
public:
    /// The name of the sheet on which a drawing, given whole and then its parts, belongs.
    static std::string NameFor(const std::vector<Picture>& drawing);

    explicit Sheet(std::string name) : _name(std::move(name)) {}

    void Add(Picture picture) { _pictures.push_back(std::move(picture)); }
    const std::vector<Picture>& Pictures() const { return _pictures; }

    /// Changes whenever anything on the sheet does.
    std::string Key() const;

    /// A folder in the cache with the sheet's pages and their share of the index.
    std::filesystem::path Build(const Cache& cache) const;

private:
    void Pack(const Cache& cache, const std::filesystem::path& folder) const;

    std::string _name;
    std::vector<Picture> _pictures;
};
