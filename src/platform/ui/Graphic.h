#pragma once

#include "platform/ui/RectTransform.h"

class Painter;

/// Something that a canvas draws in an object's rectangle, and that the pointer can hit. A disabled graphic does
/// neither. Parents are drawn before their children, and earlier siblings before later ones.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color;
    /// Whether the pointer stops here. The notices go to the nearest listener on this object or above it.
    bool raycastTarget = true;
    /// 1 takes all colour out.
    float greyOut = 0;
    /// 1 fills the shape with `effectColor`: a flash.
    float colorFactor = 0;
    Color effectColor;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    RectTransform& Rect() const;

    /// The size that `SizeToContent` gives the rectangle. Call `InvalidateLayout` when it changes.
    virtual float PreferredWidth() const { return Rect().Width(); }
    virtual float PreferredHeight(float /*width*/) const { return Rect().Height(); }

    /// Draws into `Rect().Area()`; the painter's placement, effects and clip are set. `tint` is `color` with the
    /// fading of the groups above.
    virtual void Draw(Painter& painter, Color tint) = 0;

protected:
    /// An override calls these too.
    void OnActivated() override;
    void OnDeactivated() override;

    void InvalidateLayout() const;

private:
    mutable Ref<RectTransform> _rect;
};

/// An invisible area that catches the pointer.
class HitArea final : public Graphic {
public:
    void Draw(Painter&, Color) override {}
};
