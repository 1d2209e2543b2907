#pragma once

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

/// Shows triangles that the game builds at run time, in the plane of its object.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Mesh mesh;
    /// With none, plain colour.
    Ref<Material> material;
    /// Multiplies the material for this renderer alone.
    Color color;
};
