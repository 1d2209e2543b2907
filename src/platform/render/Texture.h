#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct DeviceTexture;

/// The versions of a texture from which the colour effects are mixed.
enum class Tone { NATURAL, GREY, SILHOUETTE };

/// A picture held by the graphics device. It reaches the device when it is first drawn, so one can be made and
/// filled with no window.
class Texture {
public:
    /// A transparent texture to be filled with `Write`. It is taken to be white: colour effects change only its tint.
    Texture(int width, int height);

    /// A PNG with premultiplied colours.
    explicit Texture(std::filesystem::path file);

    Texture(const Texture&) = delete;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    /// Of a texture made at run time.
    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces a block, (x, y) from the top left, with rows of RGBA bytes whose colours are premultiplied by alpha.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// Gives its memory on the device back if it has not been drawn since `frame`.
    void ReleaseIfUnusedSince(long frame);

    bool IsOnDevice() const;

    /// The device's copy, brought up to date. Needs an open device.
    std::shared_ptr<DeviceTexture> Upload(Tone tone) const;

private:
    void LoadFile(Tone tone) const;
    void SendChangedRows() const;

    std::filesystem::path _file;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;

    mutable std::array<std::shared_ptr<DeviceTexture>, 3> _uploads;
    mutable int _firstChangedRow = 0;
    mutable int _endOfChangedRows = 0;
    mutable long _lastDrawnFrame = 0;
};
