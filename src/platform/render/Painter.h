#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

class Batch;
class Sprite;
class Texture;

/// A corner of a triangle. `uv` runs from (0, 0) at the picture's top left to (1, 1) at its bottom right.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// How colours are changed on their way to the screen.
struct PaintEffects {
    float greyOut = 0;      ///< 1 takes all colour out.
    float colorFactor = 0;  ///< 1 fills the picture's shape with `color`.
    Color color{1, 1, 1, 1};
    bool additive = false;  ///< Adds light in place of covering.
};

/// What renderers draw with. Positions go through the placement into world units or, for a renderer in screen
/// space, into screen pixels from the bottom left. Every renderer starts with no placement, effects or clip.
/// Successive drawings from one texture and with one clip share a draw call.
class Painter {
public:
    /// `view` takes world units (or screen pixels) to screen pixels.
    Painter(Batch& batch, const Affine& view);
    ~Painter();

    void SetPlacement(const Affine& placement);
    void SetEffects(const PaintEffects& effects) { _effects = effects; }

    /// Confines drawing to the screen box around `area` (under the present placement), within any earlier clip.
    void PushClip(const Bounds& area);
    void PopClip();

    /// Screen pixels for one unit under the present placement: tells how finely to rasterise glyphs.
    float PixelsPerUnit() const;

    void FillRect(const Bounds& area, Color color);

    /// Stretches the sprite over `area`.
    void DrawSprite(const Sprite& sprite, const Bounds& area, Color color);

    /// Draws only `part` of that, given in fractions from the bottom left: a bar filled half is (0, 0) to (0.5, 1).
    void DrawSpritePart(const Sprite& sprite, const Bounds& area, const Bounds& part, Color color);

    /// Stretches the middle and keeps the borders, one pixel of which measures `unitsPerPixel`.
    void DrawSliced(const Sprite& sprite, const Bounds& area, float unitsPerPixel, Color color);

    /// Repeats the sprite at `tileSize` from the bottom left of `area`, moved on by `offset` tiles.
    void DrawTiled(const Sprite& sprite, const Bounds& area, Vec2 tileSize, Vec2 offset, Color color);

    /// Three indices make a triangle. With no sprite the triangles are plain colour.
    void DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);

    /// The same from a texture made at run time, such as a page of glyphs.
    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);

private:
    bool IsInSight(const Bounds& area) const;
    /// Draws the `source` of the sprite (in fractions from the bottom left) over `area`.
    void DrawPatch(const Sprite& sprite, const Bounds& source, const Bounds& area, Color color);
    /// For vertices that all lie on the sprite's content, the part that is left of it in the atlas.
    void SubmitSprite(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    /// `texels` is the block of the texture that uv from 0 to 1 stands for.
    void Submit(const Texture* texture, const Bounds& texels, std::span<const Vertex> vertices,
                std::span<const int> indices);

    Batch& _batch;
    Affine _view;
    Affine _toScreen;
    PaintEffects _effects;
    std::vector<Bounds> _clips;
};

/// The box along the axes around `area` once it is placed.
Bounds BoundsAround(const Bounds& area, const Affine& placement = {});
Bounds BoundsAround(std::span<const Vec2> points, const Affine& placement = {});
