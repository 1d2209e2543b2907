/*
 * Makes variants of a sprite over the same page, and builds the mesh that limits a sprite to given
 * triangles.
 */
#include "platform/render/Sprite.h"

#include "platform/content/Content.h"

Ref<Sprite> Sprite::Derive(Vec2 pivot, float pixelsPerUnit) const {
    SpriteEntry entry = _entry;
    // Back to pixels from the top left: (0.5, 0.25) on a 100x80 picture gives (50, 60).
    entry.pivot = {pivot.x * entry.width, (1 - pivot.y) * entry.height};
    entry.pixelsPerUnit = pixelsPerUnit;
    return Content::Make<Sprite>("", std::move(entry), _page);
}

void Sprite::SetOutline(const std::vector<Vec2>& points, std::vector<int> triangles) {
    _outline = {{}, {}, std::move(triangles)};
    for (Vec2 point : points) {
        // Worked out with the pivot and scale of this sprite; a derived one starts with no
        // outline.
        _outline.vertices.push_back(LocalBounds().min + point / PixelsPerUnit());
        _outline.uvs.push_back(point / PixelSize());
    }
}
