#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Canvas;
class RectTransform;
class SceneObject;

/// What lies where on the screen, and what lies in front of what. It agrees with the drawing, and needs none.
namespace Sight {

/// Through the main camera; without one, as if there were one at the origin.
Affine WorldToScreen();
/// The upright box around a placed area.
Bounds BoxAround(const Affine& placement, const Bounds& area);

/// Whether the canvas and all those around it are active and enabled.
bool IsShown(const Canvas& canvas);
/// Whether the object is active on a shown canvas, and not faded out by a group.
bool IsVisible(const SceneObject& object);
/// The part of the screen that the masks on and above an object leave to it. It is inside out when there is none.
Bounds WindowOf(const SceneObject& object);
Bounds Overlap(const Bounds& a, const Bounds& b);
/// Whether `a` is drawn after `b`. Both lie on a canvas.
bool IsInFront(const SceneObject& a, const SceneObject& b);
/// Whether the player can see the rectangle, or could by scrolling, with no other window over it.
bool IsUncovered(const RectTransform& rect);

}  // namespace Sight
