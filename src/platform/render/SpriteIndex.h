#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

/// A block of pixels, from the top left of its picture.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One line of the index that the asset build writes and the game reads: what a picture measures and where it lies.
struct SpriteEntry {
    static constexpr const char* INDEX_FILE = "sprites.index";
    static constexpr char PART_SEPARATOR = '#';

    std::string name;        ///< A part of a figure is "figure#part", and follows its figure.
    std::string parentPart;  ///< The part that this one hangs on, if any.
    std::string page;        ///< The PNG file that holds it.
    bool ownsPage = false;   ///< Too big for an atlas.
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 60;
    std::array<float, 2> pivot{};    ///< Pixels from the top left.
    std::array<float, 4> borders{};  ///< Left, top, right, bottom.
    PixelBox content;                ///< What is left of the picture without its empty margins.
    std::vector<PixelBox> copies;    ///< Where the content lies on the page: at full size, then halved again and again.
};

std::ostream& operator<<(std::ostream& out, const SpriteEntry& entry);
std::istream& operator>>(std::istream& in, SpriteEntry& entry);
