#pragma once

#include "platform/core/Math.h"

class Graphic;
class Painter;
class SceneObject;
class Selectable;

/// Walks one canvas's tree and draws its graphics, with the groups' fading, the masks and the controls' feedback.
class CanvasPainter {
public:
    explicit CanvasPainter(Painter& painter) : _painter(painter) {}

    void PaintCanvas(SceneObject& root, const Affine& placement);

private:
    /// What an object hands down to its children.
    struct Style {
        Affine placement;
        float alpha = 1;
        float shine = 0;
        bool greyed = false;
    };

    void PaintTree(SceneObject& object, Style style);
    void PaintChildren(const SceneObject& object, const Style& style);
    void PaintGraphic(Graphic& graphic, const Style& style);
    void PaintFocusRing(const Selectable& control, const Style& style);

    Painter& _painter;
};
