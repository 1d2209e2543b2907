/*
 * Turns rectangles, sprites and triangles into shaded screen vertices for the batch. Rectangular
 * sprite calls meet in `DrawPatch`, free triangles in `DrawTriangles`; both trim away what the
 * atlas does not hold before `SubmitSprite` picks a copy of fitting size. `Submit` ends each path:
 * it applies the placement and effects in force at that moment, so these must be set before the
 * drawing call. Areas and parts count upward in y, while uv and texels count downward.
 */
#include "platform/render/Painter.h"

#include <array>
#include <glm/common.hpp>

#include "platform/render/Batch.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace {

constexpr std::array QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};
const Bounds WHOLE{{0, 0}, {1, 1}};
/// Linear filtering is smooth up to about two texels a pixel; beyond that a reduced copy takes over.
constexpr float MOST_TEXELS_PER_PIXEL = 2.15f;
constexpr float MOST_TILES = 10'000;

// Runs around the area from its minimum, the order that `QUAD_TRIANGLES` relies on.
std::array<Vec2, 4> Corners(const Bounds& area) {
    return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

Bounds Intersection(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
// Areas that do not meet intersect with their maximum below their minimum, which counts as empty
// here; so does a value that is not a number.
bool IsEmpty(const Bounds& area) { return !(area.min.x < area.max.x && area.min.y < area.max.y); }

/// The `part` of `whole`, given in fractions.
Bounds PartOf(const Bounds& whole, const Bounds& part) {
    return {whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
}

/// The other way round: `part` as fractions of `whole`.
Bounds FractionsOf(const Bounds& whole, const Bounds& part) {
    // `whole` must have a size on both axes, as it is the divisor.
    return {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
}

Bounds ToBounds(const PixelBox& box) { return {Vec2(box.x, box.y), Vec2(box.x + box.width, box.y + box.height)}; }
Bounds UpsideDown(const Bounds& part) { return {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}}; }

/// The part of the picture that is in the atlas, in uv.
Bounds ContentOf(const Sprite& sprite) {
    return FractionsOf({{0, 0}, sprite.PixelSize()}, ToBounds(sprite.Entry().content));
}

/// Cuts from a polygon what lies beyond `limit` on one axis of uv; `side` is 1 to keep what is above it, else -1.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, int axis, float limit, float side) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.uv[axis] - limit) * side;
        const float toDepth = (to.uv[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // Only an edge that truly crosses the limit gains a vertex; an end lying on the limit was
        // kept above and must not appear twice.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 0.3 and -0.1 cross at 0.75 of the way. Position, uv and colour are mixed
        // alike, so the picture does not shift.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Math::Mix(from.position, to.position, t), Math::Mix(from.uv, to.uv, t),
                        Math::Mix(from.color, to.color, t)});
    }
    return kept;
}

/// Judged by the first triangle, along the axis that is shrunk least.
float TexelsPerPixel(const Sprite& sprite, const Affine& toScreen, const Vertex& a, const Vertex& b, const Vertex& c) {
    // The triangle's edges in texels. Undoing them and then applying the edges on screen gives the
    // pixels that one texel covers along each axis.
    const Affine onPicture{(b.uv - a.uv) * sprite.PixelSize(), (c.uv - a.uv) * sprite.PixelSize()};
    const Affine onScreen = toScreen * Affine{b.position - a.position, c.position - a.position} * onPicture.Inverse();
    // 400 texels across 100 pixels make a column of length 0.25, hence 4 texels a pixel.
    return 1 / std::max(Math::Length(onScreen.x), Math::Length(onScreen.y));
}

/// Colour effects are sums of up to three passes over the same triangles, each from one tone of the texture.
struct Pass {
    Tone tone;
    float share;
};

SDL_Color Shade(Color color, const Pass& pass, const PaintEffects& effects, bool covers) {
    // Taken before the silhouette replaces the colour, so a filled sprite keeps its own opacity
    // and the alpha of the effect's colour has no say.
    const float alpha = Math::Clamp01(color.a);
    if (pass.tone == Tone::SILHOUETTE) color = effects.color;
    if (pass.tone == Tone::GREY) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float light = alpha * pass.share;
    // The colour is premultiplied, so with an alpha of 0 it only adds light. The covering pass
    // carries the full alpha, not its share: at alpha 0.8 and a fill of 0.25, light of 0.6 and 0.2
    // adds up to the 0.8 that was covered.
    return {ToByte(color.r * light), ToByte(color.g * light), ToByte(color.b * light), ToByte(covers ? alpha : 0)};
}

}  // namespace

Bounds BoundsAround(const Bounds& area, const Affine& placement) { return BoundsAround(Corners(area), placement); }

Bounds BoundsAround(std::span<const Vec2> points, const Affine& placement) {
    // Without points the box is empty and sits at the placement's origin.
    const Vec2 first = points.empty() ? placement.origin : placement.Point(points.front());
    Bounds box{first, first};
    for (Vec2 point : points) {
        const Vec2 placed = placement.Point(point);
        box = {glm::min(box.min, placed), glm::max(box.max, placed)};
    }
    return box;
}

Painter::Painter(Batch& batch, const Affine& view) : _batch(batch), _view(view), _toScreen(view) {}

Painter::~Painter() {
    // The batch lives on after the painter, and a clip left on it would cut later drawing.
    if (!_clips.empty()) _batch.SetClip(std::nullopt);
}

// Replaces the last placement; placements do not build on each other.
void Painter::SetPlacement(const Affine& placement) { _toScreen = _view * placement; }

void Painter::PushClip(const Bounds& area) {
    const Bounds outer = _clips.empty() ? Bounds{{0, 0}, Screen::Size()} : _clips.back();
    // Kept in screen pixels, so a later placement does not move it. An inner clip can only narrow
    // the outer one, and under a turned placement it is the upright box around the area.
    _clips.push_back(Intersection(outer, BoundsAround(area, _toScreen)));
    _batch.SetClip(_clips.back());
}

void Painter::PopClip() {
    if (_clips.empty()) return;
    _clips.pop_back();
    _batch.SetClip(_clips.empty() ? std::nullopt : std::optional(_clips.back()));
}

float Painter::PixelsPerUnit() const { return std::max(Math::Length(_toScreen.x), Math::Length(_toScreen.y)); }

bool Painter::IsInSight(const Bounds& area) const {
    return BoundsAround(area, _toScreen).Overlaps(_clips.empty() ? Bounds{{0, 0}, Screen::Size()} : _clips.back());
}

void Painter::FillRect(const Bounds& area, Color color) {
    if (color.a <= 0) return;
    std::array<Vertex, 4> corners;
    std::ranges::transform(Corners(area), corners.begin(), [&](Vec2 corner) { return Vertex{corner, {}, color}; });
    Submit(nullptr, {}, corners, QUAD_TRIANGLES);
}

void Painter::DrawSprite(const Sprite& sprite, const Bounds& area, Color color) {
    DrawPatch(sprite, WHOLE, area, color);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Bounds& area, const Bounds& part, Color color) {
    DrawPatch(sprite, part, PartOf(area, part), color);
}

void Painter::DrawSliced(const Sprite& sprite, const Bounds& area, float unitsPerPixel, Color color) {
    const auto [left, top, right, bottom] = sprite.Entry().borders;
    const Vec2 low(left, bottom);
    const Vec2 high(right, top);

    // Borders that do not fit shrink on both axes, so that round corners stay round.
    float scale = unitsPerPixel;
    for (int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        // Borders of 20 + 20 pixels at 0.01 units need 0.4; on an area 0.2 wide the scale drops to
        // 0.005 for both axes.
        if (borders > 0) scale = Math::Clamp(area.Size()[axis] / borders, 0.0f, scale);
    }
    const std::array from{Vec2(0), low / sprite.PixelSize(), Vec2(1) - high / sprite.PixelSize(), Vec2(1)};
    const std::array to{area.min, area.min + low * scale, area.max - high * scale, area.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Bounds{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Borders that meet in the picture leave no middle: the line where they meet is stretched instead.
            Bounds source = cell(from);
            // A hundredth of a texel is enough, as `DrawPatch` drops an empty source.
            source.max = glm::max(source.max, source.min + 0.01f / sprite.PixelSize());
            if (!IsEmpty(cell(to))) DrawPatch(sprite, source, cell(to), color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Bounds& area, Vec2 tileSize, Vec2 offset, Color color) {
    // Starts less than one tile before the area: an offset of 0.25 with tiles of 2 begins 0.5
    // early.
    const Vec2 start = area.min - glm::fract(offset) * tileSize;
    const Vec2 tiles = (area.max - start) / tileSize;
    // Written so that a tile size of zero, which gives infinity or no number, also ends here
    // instead of looping.
    if (!(tiles.x > 0 && tiles.y > 0 && tiles.x * tiles.y <= MOST_TILES)) return;
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Bounds tile{start + Vec2(column, row) * tileSize, start + Vec2(column + 1, row + 1) * tileSize};
            const Bounds shown = Intersection(tile, area);
            // The source is cut in step with the tile, so that tiles at the rim are cropped and
            // not squeezed.
            DrawPatch(sprite, FractionsOf(tile, shown), shown, color);
        }
    }
}

void Painter::DrawPatch(const Sprite& sprite, const Bounds& source, const Bounds& area, Color color) {
    // `source` counts upward and the content downward, hence the flip.
    const Bounds kept = Intersection(source, UpsideDown(ContentOf(sprite)));
    if (color.a <= 0 || IsEmpty(kept)) return;
    // The area shrinks with the source: content from 0.2 to 0.7 of a picture drawn 10 wide covers
    // 2 to 7. The test above rules out an empty source, which would divide by zero.
    const Bounds covered = PartOf(area, FractionsOf(source, kept));
    if (!IsInSight(covered)) return;

    const std::array positions = Corners(covered);
    const std::array fractions = Corners(kept);
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {positions[i], {fractions[i].x, 1 - fractions[i].y}, color};
    SubmitSprite(sprite, corners, QUAD_TRIANGLES);
}

void Painter::DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!sprite) return Submit(nullptr, {}, vertices, indices);

    const Bounds content = ContentOf(*sprite);
    std::vector<Vertex> kept;
    std::vector<int> keptIndices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        // Four cuts, one for each side of the content. Texels beyond it belong to other things on
        // the page.
        for (int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, content.min[axis], 1), axis, content.max[axis], -1);
        const int first = static_cast<int>(kept.size());
        kept.insert(kept.end(), polygon.begin(), polygon.end());
        // The cut triangle is still convex, so a fan from its first corner fills it; with fewer
        // than three corners left it adds no triangle.
        for (int last = first + 2; last < std::ssize(kept); ++last) {
            keptIndices.insert(keptIndices.end(), {first, last - 1, last});
        }
    }
    // `SubmitSprite` reads the first three indices, so there must be some.
    if (!keptIndices.empty()) SubmitSprite(*sprite, kept, keptIndices);
}

void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Submit(&texture, {{0, 0}, Vec2(texture.Width(), texture.Height())}, vertices, indices);
}

void Painter::SubmitSprite(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    const std::vector<PixelBox>& copies = sprite.Entry().copies;
    float density = TexelsPerPixel(sprite, _toScreen, vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]);
    size_t copy = 0;
    // Each further copy counts as half the size: a density of 5 falls to 2.5 and then 1.25, which
    // picks the third, or the last if there are fewer. The first is used without a check, so the
    // list must not be empty.
    for (; density > MOST_TEXELS_PER_PIXEL && copy + 1 < copies.size(); ++copy) density /= 2;
    // uv spans the whole picture but a copy holds only its content, so the box is widened to where
    // the whole would lie: content from 0.2 to 0.7 gives -0.4 to 1.6 of the copy.
    Submit(&sprite.Page(), PartOf(ToBounds(copies[copy]), FractionsOf(ContentOf(sprite), WHOLE)), vertices, indices);
}

void Painter::Submit(const Texture* texture, const Bounds& texels, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
    const float filled = Math::Clamp01(_effects.colorFactor);
    const float grey = Math::Clamp01(_effects.greyOut);
    // The shares add up to 1: half filled and half grey gives 0.25, 0.25 and 0.5.
    const Pass passes[] = {
        {Tone::NATURAL, (1 - filled) * (1 - grey)}, {Tone::GREY, (1 - filled) * grey}, {Tone::SILHOUETTE, filled}};
    const float screenHeight = Screen::Size().y;

    // One buffer serves all painters and is overwritten by each pass, so `Append` must be done
    // with it when it returns, and drawing must stay on one thread.
    static std::vector<SDL_Vertex> shaded;  // kept, to spare an allocation for each sprite
    shaded.resize(vertices.size());
    bool covers = !_effects.additive;  // only the first pass hides what is behind
    for (const Pass& pass : passes) {
        if (pass.share <= 0) continue;
        const std::shared_ptr<DeviceTexture> upload = texture ? texture->Upload(pass.tone) : nullptr;
        // Plain colour has no texture; a size of 1 keeps the division below valid.
        const Vec2 textureSize = upload ? Vec2(upload->width, upload->height) : Vec2(1);
        std::ranges::transform(vertices, shaded.begin(), [&](const Vertex& v) {
            const Vec2 pixel = _toScreen.Point(v.position);
            const Vec2 uv = glm::clamp((texels.min + texels.Size() * v.uv) / textureSize, 0.0f, 1.0f);
            // SDL counts y downward from the top, the painter upward from the bottom.
            return SDL_Vertex{{pixel.x, screenHeight - pixel.y}, Shade(v.color, pass, _effects, covers), {uv.x, uv.y}};
        });
        _batch.Append(upload, shaded, indices);
        covers = false;
    }
}
