#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// Gathers triangles for as long as texture and clip stay the same, and hands them to the device in one draw call.
/// Private to the drawing code.
class Batch {
public:
    /// Starts a picture in `target`, or in the window when that is null.
    Batch(SDL_Texture* target, Color background);

    /// Makes room for `vertexCount` vertices, which the caller fills with pixels from the top left and premultiplied
    /// colours. With no texture they are plain colour.
    std::span<SDL_Vertex> Append(std::shared_ptr<DeviceTexture> texture, size_t vertexCount,
                                 std::span<const int> indices);
    void SetClip(const std::optional<Bounds>& clip);
    void Flush();

    /// Masked drawing: first the content, then the mask, then the two are combined into the picture.
    void BeginMaskedContent();
    void BeginMask();
    void EndMask(bool keepInside);

    int DrawCalls() const { return _drawCalls; }

private:
    void SwitchTo(SDL_Texture* target, std::optional<Color> clearWith = {});
    void Overlay(SDL_Texture* layer, SDL_BlendMode blend);

    SDL_Renderer* _output;
    SDL_Texture* _target;
    std::shared_ptr<DeviceTexture> _texture;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCalls = 0;
};

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(Math::Clamp01(channel) * 255 + 0.5f); }
