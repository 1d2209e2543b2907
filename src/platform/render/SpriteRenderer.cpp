/*
 * Draws sprites and mask shapes through a `Painter`, in a space where the sprite's pivot is the
 * origin. `Draw` works out the placement and effects, then either hands over to a puppet on the
 * same object or lets `DrawPicture` choose one way to paint. Bounds come from the same area and
 * flips as the drawing, but without `swell`.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/Fields.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Puppet.h"

namespace {

// Puts the pivot on the origin: size (4, 2) with pivot (0.5, 0) spans x from -2 to 2 and y from 0
// to 2.
Bounds AreaOf(const Sprite& sprite, const std::optional<Vec2>& size) {
    return size ? Bounds{-sprite.Pivot() * *size, (Vec2(1) - sprite.Pivot()) * *size} : sprite.LocalBounds();
}

// A negative scale mirrors about the origin, which is where the pivot lies.
Affine Scaling(float scale, bool flipX, bool flipY) {
    return {{flipX ? -scale : scale, 0}, {0, flipY ? -scale : scale}};
}

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .Add("size", &SpriteRenderer::size)
        .Add("fill", &SpriteRenderer::fill)
        .Add("additive", &SpriteRenderer::additive)
        .Add("textureOffset", &SpriteRenderer::textureOffset)
        .Add("scrollSpeed", &SpriteRenderer::scrollSpeed)
        .Add("greyOut", &SpriteRenderer::greyOut)
        .Add("colorFactor", &SpriteRenderer::colorFactor)
        .Add("effectColor", &SpriteRenderer::effectColor)
        .Add("_isPuppetPart", &SpriteRenderer::_isPuppetPart);
}
REGISTER_TYPE(SpriteRenderer);

Bounds SpriteRenderer::LocalBounds() const {
    return sprite ? BoundsAround(AreaOf(*sprite, size), Scaling(1, flipX, flipY)) : Bounds::Around({0, 0}, {0, 0});
}

Bounds SpriteRenderer::WorldBounds() const { return BoundsAround(LocalBounds(), Object().ToWorld()); }

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || _isPuppetPart) return;
    const Affine placement = PlacementOf(Object()) * Scaling(swell, flipX, flipY);
    // Set before the branch below, so that both ways of drawing start from these effects.
    painter.SetEffects({greyOut, colorFactor, effectColor, additive});

    const Ref<Puppet> puppet = sprite->Parts().empty() ? nullptr : Get<Puppet>();
    // A puppet that holds another figure is passed over, and the sprite is drawn as a single
    // picture.
    if (puppet && puppet->_figure == sprite) return puppet->DrawParts(painter, placement, color);
    painter.SetPlacement(placement);
    DrawPicture(painter, color);
}

void SpriteRenderer::DrawPicture(Painter& painter, Color tint) const {
    const Bounds area = AreaOf(*sprite, size);
    const Vec2 offset = textureOffset + scrollSpeed * static_cast<float>(Time::Now());
    // The first match wins: an outline ignores `size`, `fill` and scrolling, while slicing ignores
    // only scrolling.
    if (!sprite->Outline().triangles.empty()) {
        sprite->Outline().Draw(painter, sprite.Get(), tint);
    } else if (fill == Fill::SLICED) {
        painter.DrawSliced(*sprite, area, 1 / sprite->PixelsPerUnit(), tint);
    } else if (fill == Fill::TILED || offset != Vec2(0)) {
        // A stretched picture that scrolls becomes a tiling whose one tile is as big as the area.
        // With a speed of 0.5 and no `textureOffset`, the offset after 3 seconds is 1.5 pictures.
        painter.DrawTiled(*sprite, area, fill == Fill::TILED ? sprite->Size() : area.Size(), offset, tint);
    } else {
        painter.DrawSprite(*sprite, area, tint);
    }
}

void SpriteMask::Describe(Fields<SpriteMask>& fields) {
    fields.Add("sprite", &SpriteMask::sprite).Add("size", &SpriteMask::size);
}
REGISTER_TYPE(SpriteMask);

void SpriteMask::Draw(Painter& painter) const {
    painter.SetPlacement(Renderer::PlacementOf(Object()));
    // With neither sprite nor size, the mask adds no shape at all.
    if (sprite) {
        painter.DrawSprite(*sprite, AreaOf(*sprite, size), Color::WHITE);
    } else if (size) {
        painter.FillRect(Bounds::Around({0, 0}, *size), Color::WHITE);
    }
}
