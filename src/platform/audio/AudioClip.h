#pragma once

#include <filesystem>
#include <optional>

#include "platform/content/Asset.h"

/// A sound or a piece of music, named by its path under content/sound without the ending: `sfx/peg-pop`, `music/menu`.
class AudioClip : public Asset {
public:
    /// Makes a clip of every built sound. The application calls it.
    static void AddAllToContent();

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    /// In seconds, at pitch 1.
    float Length() const;
    /// Music follows the mixer's music volume, and never gives way to other sounds.
    bool IsMusic() const { return Name().starts_with("music/"); }
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};
