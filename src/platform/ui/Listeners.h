#pragma once

#include "platform/core/Math.h"

// A component hears the interface by also deriving from these, and overrides what it needs:
//
//     class RelicIcon : public Component, public HoverListener {
//         void OnPointerEnter() override;
//
// Only enabled components on active objects hear anything, with one exception: whoever heard the pointer enter hears
// it leave, even when its object has just been switched off or destroyed. All notices come at time scale 0 too.
// The pointer is the mouse with its left button, or the first finger.

/// Where the pointer is.
struct PointerEvent {
    /// In pixels from the bottom left.
    Vec2 screenPosition;
    Vec2 worldPosition;
};

/// Hears the pointer come over, and leave, any graphic on or below its object. A finger leaves when it lifts.
class HoverListener {
public:
    virtual ~HoverListener() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

/// Hears presses on any graphic on or below its object, unless a nearer object listens.
class PressListener {
public:
    virtual ~PressListener() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when the press turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Hears drags that start on or below its object, unless a nearer object listens. On an object that heard the press
/// the drag begins with the first movement; otherwise after a few pixels.
class DragListener {
public:
    virtual ~DragListener() = default;
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
};

/// Hears the mouse wheel over or below its object, unless a nearer object listens.
class WheelListener {
public:
    virtual ~WheelListener() = default;
    /// Positive is away from the player.
    virtual void OnWheel(float notches) = 0;
};

/// Hears its object become, and cease to be, the event system's selection.
class SelectionListener {
public:
    virtual ~SelectionListener() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

enum class MoveDirection { LEFT, RIGHT, UP, DOWN };

/// Hears the keys and the pad while its object is selected.
class CommandListener {
public:
    virtual ~CommandListener() = default;
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    /// Repeats while the direction is held.
    virtual void OnMove(MoveDirection) {}
};

/// Hears the pointer over a 2D collider of its object, whatever interface lies in front. Of several such objects
/// under the pointer, the one with the lowest z hears it.
class ColliderPointerListener {
public:
    virtual ~ColliderPointerListener() = default;
    virtual void OnColliderPointerEnter() {}
    /// In every frame from the one of entering.
    virtual void OnColliderPointerStay() {}
    virtual void OnColliderPointerExit() {}
    virtual void OnColliderPointerPress() {}
};
