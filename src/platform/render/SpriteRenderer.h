#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    /// How the sprite fills `size`.
    enum class Fill { STRETCHED, SLICED, TILED };

    static void Describe(Fields<SpriteRenderer>& fields);

    /// In the object's own units; empty with no sprite. For a puppet, those of the whole figure at rest.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Ref<Sprite> sprite;
    /// Multiplies the picture.
    Color color;
    /// Mirror about the pivot. Children are left as they are, except for a puppet's parts.
    bool flipX = false;
    bool flipY = false;
    /// In the object's own units; the sprite's size when not given.
    std::optional<Vec2> size;
    Fill fill = Fill::STRETCHED;
    /// Adds light in place of covering: for glows.
    bool additive = false;
    /// Scrolls the picture round within its frame, in pictures. It grows by `scrollSpeed` each second.
    Vec2 textureOffset{0, 0};
    Vec2 scrollSpeed{0, 0};
    /// 1 takes all colour out.
    float greyOut = 0;
    /// 1 fills the shape with `effectColor`: for flashes and silhouettes.
    float colorFactor = 0;
    Color effectColor;
    /// Scales the picture alone, and neither bounds, colliders nor children.
    float swell = 1;

private:
    friend class Puppet;

    void DrawPicture(Painter& painter, Color tint) const;

    bool _isPuppetPart = false;
};

/// The shape inside or outside of which renderers show when their `masking` asks for it. It is not drawn itself.
class SpriteMask : public Component {
public:
    static void Describe(Fields<SpriteMask>& fields);

    void Draw(Painter& painter) const;

    Ref<Sprite> sprite;
    /// In the object's own units; the sprite's size when not given. With no sprite, a centred rectangle.
    std::optional<Vec2> size;
};
