#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Math.h"

/// The picture of the game as it stands.
class Screenshot {
public:
    /// Draws the scene now. Throws in a headless game.
    static Screenshot Take();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// At a screen position: pixels from the bottom left. Clear outside the picture.
    Color At(Vec2 position) const;
    int DrawCalls() const { return _drawCalls; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    std::vector<std::uint8_t> _pixels;
};
