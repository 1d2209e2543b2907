#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/SpriteIndex.h"

/// RGBA pixels whose colours are premultiplied by their alpha.
class Bitmap {
public:
    Bitmap(int width, int height);

    /// Reads an ordinary PNG and premultiplies it.
    static Bitmap Load(const std::filesystem::path& file);

    /// Writes the pixels as they are, premultiplied.
    void Save(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// The box around all that shows, widened by `margin` as far as the bitmap reaches.
    PixelBox Content(int margin) const;

    Bitmap Cropped(const PixelBox& box) const;
    Bitmap Halved() const;

    /// Copies `other` to (x, y) and repeats its edge pixels once all round, so that filtering finds no neighbour.
    void PasteWithRim(const Bitmap& other, int x, int y);

private:
    using Pixel = std::array<std::uint8_t, 4>;

    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};
