#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

/// A picture held by the graphics device. It reaches the device when it is first drawn, so one can be made and
/// filled with no window.
class Texture {
public:
    /// A transparent texture to be filled with `Write`.
    Texture(int width, int height);
    ~Texture();

    int Width() const;
    int Height() const;

    /// Replaces a block, (x, y) from the top left, with rows of RGBA bytes whose colours are premultiplied by alpha.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
};
