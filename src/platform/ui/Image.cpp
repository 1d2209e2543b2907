/*
 * Draws a picture or plain colour and tells layouts its preferred size. `Draw` takes the area from
 * `PictureArea`, narrows it by the fill and picks one of three painter calls.
 */
#include "platform/ui/Image.h"

#include "platform/content/Fields.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace {

/// The shown part of a picture, in fractions from the bottom left.
Bounds FilledPart(float fill, Image::Edge from) {
    // A fill of 0.25 from the right gives x from 0.75 to 1 over the full height.
    switch (from) {
        case Image::Edge::LEFT: return {{0, 0}, {fill, 1}};
        case Image::Edge::RIGHT: return {{1 - fill, 0}, {1, 1}};
        case Image::Edge::BOTTOM: return {{0, 0}, {1, fill}};
        case Image::Edge::TOP: return {{0, 1 - fill}, {1, 1}};
    }
    return {};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("fill", &Image::fill)
        .Add("fillFrom", &Image::fillFrom)
        .Add("pixelSize", &Image::pixelSize);
}
REGISTER_TYPE(Image);

float Image::PreferredWidth() const { return sprite ? sprite->PixelSize().x * pixelSize : Rect().Width(); }

// Follows the given width, not `pixelSize`, to keep the proportions: a 64 by 32 sprite at width
// 100 prefers 50.
float Image::PreferredHeight(float width) const {
    return sprite ? width * sprite->PixelSize().y / sprite->PixelSize().x : Rect().Height();
}

void Image::Draw(Painter& painter, Color tint) {
    const Bounds area = PictureArea();
    const Bounds part = FilledPart(Math::Clamp01(fill), fillFrom);
    const Bounds shown{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return;

    if (!sprite) {
        painter.FillRect(shown, tint);
    } else if (sprite->HasBorders() && !preserveAspect) {
        // Slicing gets the shrunken rectangle, so a partly filled bar keeps its borders. The
        // branch below passes the whole area and cuts the picture instead.
        painter.DrawSliced(*sprite, shown, pixelSize, tint);
    } else {
        painter.DrawSpritePart(*sprite, area, part, tint);
    }
}

Bounds Image::PictureArea() const {
    const Bounds area = Rect().Area();
    if (!preserveAspect || !sprite) return area;
    // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and
    // becomes 100 by 100.
    const Vec2 room = area.Size() / sprite->PixelSize();
    return Bounds::Around(area.Center(), sprite->PixelSize() * std::min(room.x, room.y));
}
