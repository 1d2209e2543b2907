#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

/// Draws the graphics on and below its object, at its sorting layer and order. A disabled canvas shows nothing and
/// takes no input. A canvas inside another only gives its part of the tree a sorting of its own.
///
/// A screen canvas covers the main camera's view and follows it: its elements have true world positions, so
/// `tooltip.SetPosition(enemy.Position())` works. It is scaled so that `reference` just fits: 1280x720 becomes 1280x960
/// on a 4:3 screen and 1680x720 on a 21:9 one. A world canvas is an ordinary object, scaled as its author likes.
class Canvas final : public Renderer {
public:
    enum class Space { SCREEN, WORLD };

    static void Describe(Fields<Canvas>& fields);
    /// Brings every canvas and layout up to date at once, as otherwise happens before the frame is drawn.
    static void LayOutNow();
    /// The same, also for a tree that is switched off: gives a hidden tooltip its size.
    static void LayOutNow(const SceneObject& tree);

    Space space = Space::SCREEN;
    Vec2 reference{1280, 720};

    RectTransform& Rect() const { return RectTransform::Of(Object()); }
    /// Whether the outermost canvas around this one lies in the world.
    bool IsInWorld() const;

    void Draw(Painter& painter) override;
    bool IsScreenSpace() const override { return !IsInWorld(); }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    /// The canvas around this one, if any.
    Ref<Canvas> Outer() const;
    float PixelsPerUnit() const;
    void CoverView();
    Affine DrawnPlacement() const;
};
