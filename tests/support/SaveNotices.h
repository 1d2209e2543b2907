#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Strings.h"

/// What the player reads of the saves, built from what the tests find on the disk.
namespace SaveNotices {

/// The newest copy kept of a file: its name, then `mark` and a time or a date. "(no copy)" when there is none.
inline std::string NewestCopy(const std::filesystem::path& file, std::string_view mark) {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(file.filename().string() + std::string(mark))) {
            copies.push_back(entry.path().string());
        }
    }
    std::ranges::sort(copies);
    return copies.empty() ? "(no copy)" : copies.back();
}

/// The notice of a save, by its term and the term of the file it speaks of.
inline std::string Of(std::string_view term, std::string_view file, const std::string& copy = {},
                      const std::string& place = {}) {
    return Strings::Translate(term, {{"FILE", Strings::Translate(file)}, {"COPY", copy}, {"PLACE", place}});
}

}  // namespace SaveNotices
