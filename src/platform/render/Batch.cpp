/*
 * Collects triangles in a lower and an upper run and sends them to SDL as late as the drawing
 * order allows. Collected triangles belong to the present clip and target, so both are changed
 * only after a flush. Nothing is flushed on destruction, so the user must call `Flush` at the end.
 * Masked drawing goes through its three calls in their order.
 */
#include "platform/render/Batch.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"

namespace {

using Surface = GraphicsDevice::Surface;

SDL_Texture* TargetFor(Surface surface) { return GraphicsDevice::Current()->Target(surface); }

Bounds AreaOf(std::span<const SDL_Vertex> vertices) {
    // Starts inside out, so that the first point sets both corners.
    Bounds area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const SDL_Vertex& vertex : vertices) {
        const Vec2 point(vertex.position.x, vertex.position.y);
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

}  // namespace

Batch::Batch(SDL_Texture* target, Color background) : _output(GraphicsDevice::Current()->Output()), _target(target) {
    ++GraphicsDevice::Current()->frame;
    SwitchTo(target, background.WithAlpha(1));
}

void Batch::Append(const std::shared_ptr<DeviceTexture>& texture, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) {
    if (vertices.empty()) return;
    const Bounds area = AreaOf(vertices);
    Run& run = RunFor(texture, area);
    // Indices count from the start of the run, so they are shifted before the new vertices go in:
    // with 4 there already, 0, 1, 2 become 4, 5, 6.
    for (int index : indices) run.indices.push_back(static_cast<int>(run.vertices.size()) + index);
    run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
    run.covered.push_back(area);
}

/// A drawing may slip under the upper run only where that covers nothing.
Batch::Run& Batch::RunFor(const std::shared_ptr<DeviceTexture>& texture, const Bounds& area) {
    if (texture == _above.texture) return _above;
    const auto overlaps = [&](const Bounds& covered) { return covered.Overlaps(area); };
    if (texture == _below.texture && std::ranges::none_of(_above.covered, overlaps)) return _below;
    // Neither run fits, so the lower is drawn and the upper takes its place. With textures A, B,
    // A, C, the second A joins the lower run if it overlaps nothing of B; C then draws all of A in
    // one call.
    Draw(_below);
    std::swap(_below, _above);
    _above.texture = texture;
    return _above;
}

void Batch::SetClip(const std::optional<Bounds>& clip) {
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(_output, nullptr);
        return;
    }
    // The clip counts from the bottom, SDL from the top: on a height of 600, a clip from 100 to
    // 250 gives y 350 and height 150. Edges are rounded, not sizes, so adjoining clips leave no
    // gap.
    const int left = Math::RoundToInt(clip->min.x);
    const int top = Math::RoundToInt(clip->max.y);
    const SDL_Rect box{left, Screen::Height() - top, Math::RoundToInt(clip->max.x) - left,
                       top - Math::RoundToInt(clip->min.y)};
    // SDL takes an empty box for no clip at all.
    const SDL_Rect offScreen{-1, -1, 1, 1};
    SDL_RenderSetClipRect(_output, SDL_RectEmpty(&box) ? &offScreen : &box);
}

void Batch::Flush() {
    Draw(_below);
    Draw(_above);
}

void Batch::Draw(Run& run) {
    if (!run.indices.empty()) {
        SDL_RenderGeometry(_output, run.texture ? run.texture->handle : nullptr, run.vertices.data(),
                           static_cast<int>(run.vertices.size()), run.indices.data(),
                           static_cast<int>(run.indices.size()));
        ++_drawCalls;
    }
    // The texture stays, so the emptied run can go on taking drawings of it.
    run.vertices.clear();
    run.indices.clear();
    run.covered.clear();
}

void Batch::BeginMaskedContent() { SwitchTo(TargetFor(Surface::MASKED_CONTENT), Color::CLEAR); }

void Batch::BeginMask() { SwitchTo(TargetFor(Surface::MASK), Color::CLEAR); }

void Batch::EndMask(bool keepInside) {
    const SDL_BlendFactor kept = keepInside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    // Neither switch here clears, as that would wipe out the content or the picture so far. The
    // mask's own colour is dropped and only its alpha scales the content: 0.25 keeps a quarter
    // inside, or three quarters when the outside is kept.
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

// Draws at once, past the runs, so these must be empty; the `SwitchTo` before each call sees to
// that. The layer is stretched over the whole target.
void Batch::Overlay(SDL_Texture* layer, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(layer, blend);
    SDL_RenderCopy(_output, layer, nullptr, nullptr);
    ++_drawCalls;
}
