#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class RectTransform;
class SceneObject;
class Selectable;

/// The interface as a whole: what a person looking at the screen could see and press, and its two steps of the frame.
/// All of it works without a window. Screen positions are pixels from the bottom left.
namespace Interface {

/// A control that is in sight, uncovered and interactable.
struct Pressable {
    Ref<Selectable> control;
    /// The part of it that masks and the screen's edges leave.
    Bounds screenArea;
    /// A point at which a press reaches it.
    Vec2 point;
};

/// In the order of their activation.
std::vector<Pressable> Pressables();
/// A point at which the pointer reaches the object or something inside it; none when it is hidden or covered.
std::optional<Vec2> PressPoint(const SceneObject& object);
/// The object of the foremost graphic that stops the pointer there, or none.
Ref<SceneObject> ObjectAt(Vec2 screenPoint);
Bounds ScreenArea(const RectTransform& rect);

/// Sends this frame's pointer, key and pad notices.
void RouteInput();
/// Readies the interface for drawing.
void FinishFrame();

}  // namespace Interface
