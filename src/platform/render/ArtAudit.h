#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One line, with file and line, for each colour in the drawings under `artFolder` that is not in the palette.
std::vector<std::string> FindColorsOutsidePalette(const std::filesystem::path& artFolder);
