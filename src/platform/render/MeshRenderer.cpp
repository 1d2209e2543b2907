/*
 * Draws a mesh in its object's plane, tinted by its material and its own colour.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/Painter.h"

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("mesh", &MeshRenderer::mesh)
        .Add("material", &MeshRenderer::material)
        .Add("color", &MeshRenderer::color);
}
REGISTER_TYPE(MeshRenderer);

Bounds MeshRenderer::LocalBounds() const { return BoundsAround(mesh.vertices); }

Bounds MeshRenderer::WorldBounds() const { return BoundsAround(mesh.vertices, Object().ToWorld()); }

void MeshRenderer::Draw(Painter& painter) {
    // The mesh keeps its own coordinates; the painter applies this placement to each vertex, so it
    // must be set before drawing.
    painter.SetPlacement(PlacementOf(Object()));
    if (!material) return mesh.Draw(painter, nullptr, color);
    painter.SetEffects({.additive = material->additive});
    // A material without a sprite still lends its colour.
    mesh.Draw(painter, material->sprite.Get(), material->color * color);
}
