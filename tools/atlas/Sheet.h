#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"

class Cache;

/// Pictures that are packed together: those of one top folder, or a single drawing that is too big for an atlas.
class Sheet {
public:
    /// The name of the sheet on which a drawing and its parts belong.
    static std::string NameFor(const SpriteEntry& drawing);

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
