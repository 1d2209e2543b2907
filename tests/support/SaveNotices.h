#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Strings.h"

/// What the player reads of the saves, built from what the tests find on the disk.
namespace SaveNotices {

/// The newest copy kept of a file: its name, then `mark` and a time or a date, then "_2", "_3" and so on when that one
/// was taken. "(no copy)" when there is none.
inline std::string NewestCopy(const std::filesystem::path& file, std::string_view mark) {
    const std::string prefix = file.filename().string() + std::string(mark);
    // The time, and the number after it.
    const auto orderOf = [&](const std::filesystem::path& copy) {
        const std::string rest = copy.filename().string().substr(prefix.size());
        const auto split = rest.find('_');
        return std::pair(rest.substr(0, split), split == std::string::npos ? 1 : std::stoi(rest.substr(split + 1)));
    };
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    if (copies.empty()) return "(no copy)";
    return std::ranges::max(copies, {}, orderOf).string();
}

/// What a notice says of where a file lies and where its copy is: the copy lies beside it, and the folder is said once
/// for all, by `FolderLine`.
inline ParameterValues PlacesOf(const std::filesystem::path& copy, const std::filesystem::path& place) {
    return {{"COPY", copy.filename().string()}, {"NAME", place.filename().string()}};
}

/// What the panel says of the folder that its files share, at its end; or the log after each of them. The tests' data
/// folders lie outside the home folder, which a notice would show as "~".
inline std::string FolderLine(const std::filesystem::path& folder) {
    return Strings::Translate("Menu/saves_folder", {{"FOLDER", folder.string()}});
}

/// A panel that tells of files that all lie in `folder`.
inline std::string Panel(std::initializer_list<std::string> paragraphs, const std::filesystem::path& folder) {
    std::string text;
    for (const std::string& paragraph : paragraphs) text += paragraph + "\n\n";
    return text + FolderLine(folder);
}

/// The notice of a save, by its term and the term of the file it speaks of.
inline std::string Of(std::string_view term, std::string_view file, const std::string& copy = {},
                      const std::string& place = {}) {
    ParameterValues parameters = PlacesOf(copy, place);
    parameters["FILE"] = Strings::Translate(file);
    return Strings::Translate(term, parameters);
}

/// The notice of the settings.
inline std::string OfSettings(std::string_view term, const std::string& copy = {}, const std::string& place = {}) {
    return Strings::Translate(term, PlacesOf(copy, place));
}

}  // namespace SaveNotices
