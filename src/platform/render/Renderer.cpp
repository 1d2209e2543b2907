/*
 * Holds what renderers have in common: their sorting and masking fields, the placement for drawing
 * and a fallback for their bounds.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Fields.h"

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("sortingLayer", &Renderer::sortingLayer)
        .Add("sortingOrder", &Renderer::sortingOrder)
        .Add("masking", &Renderer::masking);
}

Affine Renderer::PlacementOf(const SceneObject& object) {
    Affine placement = object.ToWorld();
    // Only the origin is shifted; rotation and scale stay as they are.
    placement.origin += object.DrawOffset();
    return placement;
}

// A box without size, for renderers that do not override it.
Bounds Renderer::WorldBounds() const { return Bounds::Around(Object().Position(), {0, 0}); }

void SortingGroup::Describe(Fields<SortingGroup>& fields) {
    fields.Add("sortingLayer", &SortingGroup::sortingLayer).Add("sortingOrder", &SortingGroup::sortingOrder);
}
REGISTER_TYPE(SortingGroup);
