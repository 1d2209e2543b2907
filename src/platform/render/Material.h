#pragma once

#include "platform/render/Sprite.h"

/// The shared look of lines, trails and meshes. What one renderer changes for itself, it has as its own `color` and
/// `textureOffset`.
class Material : public Asset {
public:
    static void Describe(Fields<Material>& fields);

    /// With none, plain colour.
    Ref<Sprite> sprite;
    Color color;
    /// Adds light in place of covering.
    bool additive = false;
    /// Along a line the sprite is stretched once; with a spacing it is repeated every so many world units, as dots.
    float spacing = 0;
};
