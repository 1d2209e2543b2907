#pragma once

#include <string>
#include <vector>

#include "platform/render/SpriteIndex.h"

/// One thing to convert and pack: a whole drawing, or one part of a figure.
struct Picture {
    SpriteEntry entry;
    std::string svg;
    std::string sourceFile;  ///< Named in errors.
};

/// The drawing in `svg`, followed by its parts if it is a figure. Throws, naming file and line, when it is broken.
std::vector<Picture> ReadPictures(const std::string& name, const std::string& svg, const std::string& sourceFile);
