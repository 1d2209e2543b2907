#pragma once

#include "platform/render/SortingLayer.h"
#include "platform/scene/Component.h"

class Painter;

/// Where a renderer shows, with regard to the active `SpriteMask`s.
enum class Masking { NONE, INSIDE, OUTSIDE };

/// Anything that is drawn: by sorting layer, then order, then lower z in front, then in tree order.
/// `SetEnabled(false)` hides it; it keeps its bounds.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// Where an object is drawn in this frame: a moving body lies between its last two physics steps.
    static Affine PlacementOf(const SceneObject& object);

    /// The box around it in the world, at the stepped position that the rules see.
    virtual Bounds WorldBounds() const;

    /// Called only when there is a picture to make, so it must change nothing that the rules read.
    virtual void Draw(Painter& painter) = 0;

    /// True for one that draws in screen pixels, above all of the world.
    virtual bool IsScreenSpace() const { return false; }

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    Masking masking = Masking::NONE;
};

/// Sorts the renderers on and under its object among themselves, and all of them as one among the rest.
class SortingGroup : public Component {
public:
    static void Describe(Fields<SortingGroup>& fields);

    SortingLayer sortingLayer;
    int sortingOrder = 0;
};
