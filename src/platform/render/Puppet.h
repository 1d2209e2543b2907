#pragma once

#include "platform/render/SpriteRenderer.h"

/// Takes the figure in its object's `SpriteRenderer` apart, so that clips can move the pieces. Each part becomes a
/// child with the part's name, at its joint and under the part that it hangs on, with a sprite renderer of its own.
/// The object's renderer stays the one to talk to: it has the whole figure's bounds, and its colour, effects, flip,
/// sorting, masking and enabled flag hold for all parts.
class Puppet : public Component {
public:
    static void Describe(Fields<Puppet>& fields);

    /// None when the figure has no such part.
    Ref<SceneObject> Part(std::string_view name) const;

    /// Makes the parts anew after the renderer was given another figure. Until then that one is drawn in one piece.
    void Assemble();

private:
    friend class SpriteRenderer;

    void OnLoaded() override { Assemble(); }
    void OnCreated() override { Assemble(); }

    Ref<SpriteRenderer> MakePart(const Sprite::Part& part);
    void Hang(const Sprite::Part& part);
    void DrawParts(Painter& painter, const Affine& placement, Color tint) const;

    /// Holds the parts that hang on no other, so that a clip can move the whole figure and leave its object in place.
    Ref<SceneObject> _hanger;
    Ref<Sprite> _figure;
    std::vector<Ref<SpriteRenderer>> _parts;
};
