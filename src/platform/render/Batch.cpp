#include "platform/render/Batch.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"

namespace {

using Surface = GraphicsDevice::Surface;

SDL_Texture* TargetFor(Surface surface) { return GraphicsDevice::Current()->Target(surface); }

}  // namespace

Batch::Batch(SDL_Texture* target, Color background) : _output(GraphicsDevice::Current()->Output()), _target(target) {
    ++GraphicsDevice::Current()->frame;
    SwitchTo(target, background.WithAlpha(1));
}

std::span<SDL_Vertex> Batch::Append(std::shared_ptr<DeviceTexture> texture, size_t vertexCount,
                                    std::span<const int> indices) {
    if (texture != _texture) {
        Flush();
        _texture = std::move(texture);
    }
    const size_t first = _vertices.size();
    for (int index : indices) _indices.push_back(static_cast<int>(first) + index);
    _vertices.resize(first + vertexCount);
    return std::span(_vertices).subspan(first);
}

void Batch::SetClip(const std::optional<Bounds>& clip) {
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(_output, nullptr);
        return;
    }
    const int left = Math::RoundToInt(clip->min.x);
    const int top = Math::RoundToInt(clip->max.y);
    const SDL_Rect box{left, Screen::Height() - top, Math::RoundToInt(clip->max.x) - left,
                       top - Math::RoundToInt(clip->min.y)};
    // SDL takes an empty box for no clip at all.
    const SDL_Rect offScreen{-1, -1, 1, 1};
    SDL_RenderSetClipRect(_output, SDL_RectEmpty(&box) ? &offScreen : &box);
}

void Batch::Flush() {
    if (!_indices.empty()) {
        SDL_RenderGeometry(_output, _texture ? _texture->handle : nullptr, _vertices.data(),
                           static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
}

void Batch::BeginMaskedContent() { SwitchTo(TargetFor(Surface::MASKED_CONTENT), Color::CLEAR); }

void Batch::BeginMask() { SwitchTo(TargetFor(Surface::MASK), Color::CLEAR); }

void Batch::EndMask(bool keepInside) {
    const SDL_BlendFactor kept = keepInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SwitchTo(TargetFor(Surface::MASKED_CONTENT));
    Overlay(TargetFor(Surface::MASK), GraphicsDevice::Blend(SDL_BLENDFACTOR_ZERO, kept));
    SwitchTo(_target);
    Overlay(TargetFor(Surface::MASKED_CONTENT), GraphicsDevice::Blend());
}

void Batch::SwitchTo(SDL_Texture* target, std::optional<Color> clearWith) {
    Flush();
    SDL_SetRenderTarget(_output, target);
    if (!clearWith) return;
    SDL_SetRenderDrawColor(_output, ToByte(clearWith->r), ToByte(clearWith->g), ToByte(clearWith->b),
                           ToByte(clearWith->a));
    SDL_RenderClear(_output);
}

void Batch::Overlay(SDL_Texture* layer, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(layer, blend);
    SDL_RenderCopy(_output, layer, nullptr, nullptr);
    ++_drawCalls;
}
