/*
 * Lists the colours in the `.svg` files of a folder that the `palette` setting lacks. The drawings
 * are searched as plain text, line by line, so a value is found only on the line of its property.
 * Palette and drawings go through the same normalization before they are compared.
 */
#include "platform/render/ArtAudit.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/content/Content.h"

namespace {

constexpr std::string_view PAINT_PROPERTIES[] = {"fill", "stroke", "color"};  // the last also ends "stop-color"

/// Lower case, and "#rgb" spelt out as "#rrggbb".
std::string Normalized(std::string color) {
    // `tolower` is undefined for negative values, which a plain `char` may hold; hence the
    // unsigned parameter.
    std::ranges::transform(color, color.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (color.size() != 4 || color[0] != '#') return color;
    // "#fa0" becomes "#ffaa00"; other lengths and names pass unchanged.
    return {'#', color[1], color[1], color[2], color[2], color[3], color[3]};
}

/// The values of `property="value"` and `property: value` in one line.
std::vector<std::string> ValuesOf(std::string_view property, const std::string& line) {
    std::vector<std::string> values;
    for (size_t at = line.find(property); at != std::string::npos; at = line.find(property, at)) {
        at += property.size();
        // This skips longer names such as "stroke-width", where a dash follows. `at` has already
        // moved on, so the search cannot stick.
        if (line[at] != '=' && line[at] != ':') continue;
        const size_t begin = line.find_first_not_of("\"' ", at + 1);
        if (begin != std::string::npos)
            values.push_back(line.substr(begin, line.find_first_of("\"';}", begin) - begin));
    }
    return values;
}

void Audit(const std::filesystem::path& file, const std::set<std::string>& allowed, std::vector<std::string>& strays) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        for (std::string_view property : PAINT_PROPERTIES) {
            for (const std::string& value : ValuesOf(property, line)) {
                // A `url(` value refers to another paint and is no colour itself.
                if (value.starts_with("url(") || allowed.contains(Normalized(value))) continue;
                strays.push_back(fmt::format("{}:{}: {} is not in the palette", file.string(), number, value));
            }
        }
    }
}

}  // namespace

std::vector<std::string> FindColorsOutsidePalette(const std::filesystem::path& artFolder) {
    std::set<std::string> allowed{"none", "currentcolor", "inherit"};
    for (const Node::Entry& entry : Content::Setting("palette").Entries())
        allowed.insert(Normalized(entry.value.Text()));

    std::vector<std::string> strays;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(artFolder)) {
        if (file.extension() == ".svg") Audit(file, allowed, strays);
    }
    std::ranges::sort(strays);
    // `unique` drops only neighbours, so it needs the sort. Repeats come from one colour used
    // twice on a line.
    strays.erase(std::unique(strays.begin(), strays.end()), strays.end());
    return strays;
}
