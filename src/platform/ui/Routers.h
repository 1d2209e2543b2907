#pragma once

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Listeners.h"

class SceneObject;

/// Turns the pointer's state into hover, press, drag and wheel notices for the canvases' objects.
class PointerRouter {
public:
    void Route();
    /// Tells hovered objects that have gone away in this frame, while they can still hear it.
    void LeaveVanished();

private:
    /// One press, from down to up.
    struct Gesture {
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        PointerEvent start;
        Vec2 lastPosition;
        bool dragging = false;
    };

    void Hover(Ref<SceneObject> object);
    void Press(Ref<SceneObject> object, const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(Ref<SceneObject> object, const PointerEvent& event);

    /// The object under the pointer, then its parents.
    std::vector<Ref<SceneObject>> _hovered;
    std::optional<Gesture> _gesture;
};

/// Sends the pointer's notices to the objects of 2D colliders.
class ColliderPointerRouter {
public:
    void Route();
    void LeaveVanished();

private:
    void Hover(Ref<SceneObject> object);

    Ref<SceneObject> _hovered;
};

/// Sends the keys' and the pad's commands to the selection.
class CommandRouter {
public:
    void Route();

private:
    /// The direction to move in this frame: at a push, and again and again while it is held.
    std::optional<MoveDirection> DueMove();

    std::optional<MoveDirection> _held;
    double _repeatAt = 0;
};
