#pragma once

#include <memory>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteIndex.h"

class Texture;

/// A picture, named by its path under content/art without the ending: `Content::Get<Sprite>("orbs/stone")`.
class Sprite final : public Asset {
public:
    /// One piece of a figure. Its picture has the figure's size, with the joint as its pivot.
    struct Part {
        std::string name;
        std::string parent;  ///< Empty when it hangs on the figure itself.
        Ref<Sprite> picture;
    };

    Sprite(SpriteEntry entry, std::shared_ptr<Texture> page) : _entry(std::move(entry)), _page(std::move(page)) {}

    /// In world units.
    Vec2 Size() const { return PixelSize() / PixelsPerUnit(); }
    Vec2 PixelSize() const { return Vec2(_entry.width, _entry.height); }
    float PixelsPerUnit() const { return _entry.pixelsPerUnit; }
    /// The point that sits at an object's position, in fractions of the size from the bottom left.
    Vec2 Pivot() const { return {_entry.pivot[0] / _entry.width, 1 - _entry.pivot[1] / _entry.height}; }
    /// In world units, around the pivot.
    Bounds LocalBounds() const { return {-Pivot() * Size(), (Vec2(1) - Pivot()) * Size()}; }
    /// Whether it has borders that keep their size when it is sliced.
    bool HasBorders() const { return _entry.borders != decltype(_entry.borders){}; }
    /// Back to front; empty unless it is a figure.
    const std::vector<Part>& Parts() const { return _parts; }

    /// A new, nameless sprite of the same picture.
    Ref<Sprite> Derive(Vec2 pivot, float pixelsPerUnit) const;
    /// Has sprite renderers draw only these triangles of it; the points are pixels from the bottom left.
    void SetOutline(const std::vector<Vec2>& points, std::vector<int> triangles);
    const Mesh& Outline() const { return _outline; }

    const SpriteEntry& Entry() const { return _entry; }
    const Texture& Page() const { return *_page; }

private:
    friend class SpriteLibrary;

    SpriteEntry _entry;
    std::shared_ptr<Texture> _page;
    std::vector<Part> _parts;
    Mesh _outline;
};
