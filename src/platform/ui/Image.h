#pragma once

#include "platform/ui/Graphic.h"

class Sprite;

/// A picture stretched over its rectangle. A sprite with borders is sliced, and no sprite gives plain colour.
class Image : public Graphic {
public:
    enum class Edge { LEFT, RIGHT, BOTTOM, TOP };

    static void Describe(Fields<Image>& fields);

    Ref<Sprite> sprite;
    /// Fits the picture inside the rectangle without distorting it.
    bool preserveAspect = false;
    /// How much of the picture shows, from 0 to 1, counted from `fillFrom`.
    float fill = 1;
    Edge fillFrom = Edge::LEFT;
    /// The units that one of the sprite's pixels measures, for borders and the preferred size.
    float pixelSize = 0.5f;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter, Color tint) override;

private:
    Bounds PictureArea() const;
};
