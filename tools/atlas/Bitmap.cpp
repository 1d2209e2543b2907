/*
 * Holds the pixel work behind the atlas: a PNG is loaded and premultiplied, cropped to what shows,
 * halved for smaller copies, and pasted into a page that is saved. Premultiplying at load lets
 * Halved average all four channels alike, since hidden colours have already become zero.
 * Coordinates are not checked, so callers must keep boxes and pastes inside the bitmap.
 */
#include "Bitmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int ALPHA = 3;

png_image NewPng() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

// libpng's simplified calls return 0 on failure and leave the reason in the image's message.
void Check(int succeeded, const png_image& png, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(file.string() + ": error: " + png.message);
}

/// How much of the pixel that starts at `pixel` lies between `from` and `to`.
float Overlap(int pixel, float from, float to) { return std::min(pixel + 1.f, to) - std::max<float>(pixel, from); }

}  // namespace

// The cast comes before the multiplication, so the product is not formed in int. Pixels start as
// zeros, which makes a new page fully transparent.
Bitmap::Bitmap(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    png_image png = NewPng();
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    // Set between the two calls: the first fills in the file's own format, the second converts to
    // the format found here.
    png.format = PNG_FORMAT_RGBA;
    // libpng refuses a side of more than a million pixels.
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    Check(png_image_finish_read(&png, nullptr, bitmap._pixels.data(), 0, nullptr), png, file);
    for (Pixel& pixel : bitmap._pixels) {
        // Adding 127 rounds to the nearest value: colour 201 at alpha 128 gives (25728 + 127) /
        // 255 = 101, where plain division gives 100. The loop stops short of alpha, which must
        // stay as it is.
        for (int channel = 0; channel < ALPHA; ++channel) pixel[channel] = (pixel[channel] * pixel[ALPHA] + 127) / 255;
    }
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    png_image png = NewPng();
    png.width = _width;
    png.height = _height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    Check(png_image_write_to_file(&png, file.c_str(), false, _pixels.data(), 0, nullptr), png, file);
}

// `right` and `bottom` lie one past the last visible pixel. With columns 10 to 19 showing in a
// width of 100 and a margin of 4, left becomes 6 and the width 24 - 6 = 18.
PixelBox Bitmap::Content(int margin) const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y)[ALPHA] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Nothing shows, so one transparent pixel stands in and no box is ever empty.
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + margin, _width) - left, std::min(bottom + margin, _height) - top};
}

Bitmap Bitmap::Cropped(const PixelBox& box) const {
    Bitmap cropped(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&At(box.x, box.y + y), box.width, &cropped.At(0, y));
    return cropped;
}

// An odd side does not halve exactly, so each new pixel averages the area that it covers.
Bitmap Bitmap::Halved() const {
    // Sides round up, so a side of 1 stays 1. A width of 5 becomes 3 with a step of 5/3: the first
    // new pixel takes all of column 0 and two thirds of column 1.
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    const float stepX = static_cast<float>(_width) / half._width;
    const float stepY = static_cast<float>(_height) / half._height;
    const auto average = [&](float left, float top) {
        std::array<float, 4> sum{};
        for (int y = static_cast<int>(top); y < top + stepY && y < _height; ++y) {
            for (int x = static_cast<int>(left); x < left + stepX && x < _width; ++x) {
                // Dividing by the covered area makes the weights add up to 1, so an even colour
                // keeps its value.
                const float weight = Overlap(x, left, left + stepX) * Overlap(y, top, top + stepY) / (stepX * stepY);
                for (int channel = 0; channel <= ALPHA; ++channel) sum[channel] += At(x, y)[channel] * weight;
            }
        }
        Pixel pixel;
        std::ranges::transform(sum, pixel.begin(),
                               [](float value) { return static_cast<std::uint8_t>(std::lround(value)); });
        return pixel;
    };
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) half.At(x, y) = average(x * stepX, y * stepY);
    }
    return half;
}

// (x, y) is where the picture itself starts; the rim lies outside it, so one free pixel is needed
// on each side.
void Bitmap::PasteWithRim(const Bitmap& other, int x, int y) {
    for (int row = -1; row <= other._height; ++row) {
        for (int column = -1; column <= other._width; ++column) {
            At(x + column, y + row) =
                other.At(std::clamp(column, 0, other._width - 1), std::clamp(row, 0, other._height - 1));
        }
    }
}
