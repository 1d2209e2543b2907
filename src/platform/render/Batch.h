#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// Gathers triangles by texture for as long as the clip stays the same, and hands each run to the device in one draw
/// call. Two runs are open at a time, so that pictures and their labels, drawn by turns, do not cost a call each.
/// Private to the drawing code.
class Batch {
public:
    /// Starts a picture in `target`, or in the window when that is null.
    Batch(SDL_Texture* target, Color background);

    /// The vertices are in pixels from the top left, with premultiplied colours. With no texture they are plain colour.
    void Append(const std::shared_ptr<DeviceTexture>& texture, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);
    void SetClip(const std::optional<Bounds>& clip);
    void Flush();

    /// Masked drawing: first the content, then the mask, then the two are combined into the picture.
    void BeginMaskedContent();
    void BeginMask();
    void EndMask(bool keepInside);

    int DrawCalls() const { return _drawCalls; }

private:
    /// The triangles of one draw call.
    struct Run {
        std::shared_ptr<DeviceTexture> texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Bounds> covered;
    };

    Run& RunFor(const std::shared_ptr<DeviceTexture>& texture, const Bounds& area);
    void Draw(Run& run);
    void SwitchTo(SDL_Texture* target, std::optional<Color> clearWith = {});
    void Overlay(SDL_Texture* layer, SDL_BlendMode blend);

    SDL_Renderer* _output;
    SDL_Texture* _target;
    Run _below;
    Run _above;
    int _drawCalls = 0;
};

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Math::Clamp01(channel) * 255)); }
