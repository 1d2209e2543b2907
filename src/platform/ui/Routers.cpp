/*
 * Compares polled input with what each router remembered from its last call and turns the
 * differences into listener calls sent through Notices. Both pointer routers settle hovering
 * before they look at a press, so listeners hear of an arrival before the press that follows it. A
 * canvas gesture lives from press to release in one optional, which Drag may alter and Release
 * empties. Commands go to whatever the current event system has selected, and a held direction
 * repeats on a timer of its own.
 */
#include "platform/ui/Routers.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sight.h"

namespace {

/// How far, in screen heights, a finger may slip before its press becomes a drag of what lies behind.
constexpr float DRAG_THRESHOLD = 0.015f;
constexpr float LEAST_PUSH = 0.5f;
constexpr double FIRST_REPEAT_DELAY = 0.45;
constexpr double REPEAT_INTERVAL = 0.12;

PointerEvent CurrentPointer() {
    const Vec2 position = Input::PointerPosition();
    return {position, Sight::WorldToScreen().Inverse().Point(position)};
}

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Colliders whose object has no listener are passed over, so they do not block one behind them.
// The lowest z wins, and at equal z the first one found stays.
Ref<SceneObject> ForemostColliderListener(Vec2 worldPoint) {
    Ref<SceneObject> foremost;
    for (const auto& collider : PhysicsWorld::Main().AtPoint(worldPoint)) {
        SceneObject& object = collider->Object();
        if (!Notices::Hears<ColliderPointerListener>(object)) continue;
        if (!foremost || object.Position().z < foremost->Position().z) foremost = object;
    }
    return foremost;
}

std::optional<MoveDirection> PushedDirection() {
    const Vec2 push{Input::Axis("UIHorizontal"), Input::Axis("UIVertical")};
    if (Math::Length(push) < LEAST_PUSH) return std::nullopt;
    // An exact diagonal falls through to the vertical directions.
    if (std::abs(push.x) > std::abs(push.y)) return push.x < 0 ? MoveDirection::LEFT : MoveDirection::RIGHT;
    return push.y < 0 ? MoveDirection::DOWN : MoveDirection::UP;
}

}  // namespace

void PointerRouter::Route() {
    const PointerEvent event = CurrentPointer();
    const auto under = Input::IsPointerPresent() ? Interface::ObjectAt(event.screenPosition) : nullptr;
    Hover(under);

    if (Input::WasPointerPressed()) Press(under, event);
    // In the frame of the press this does nothing, as the position still equals `lastPosition`.
    // Release is checked last, so a press and its release seen in one frame still arrive in order.
    if (_gesture) Drag(event);
    if (_gesture && !Input::IsPointerHeld()) Release(under, event);
    if (const float notches = Input::Wheel().y; notches != 0) {
        Notices::Send(Notices::NearestHearer<WheelListener>(under), &WheelListener::OnWheel, notches);
    }
}

void PointerRouter::LeaveVanished() {
    // The chain runs from the innermost object outward. If a button vanishes from a panel that
    // stays, Hover restarts at the panel and only the button hears an exit.
    const auto remaining = std::ranges::find_if(_hovered, [](const auto& each) { return each && each->IsActive(); });
    if (remaining != _hovered.begin()) Hover(remaining == _hovered.end() ? nullptr : *remaining);
}

void PointerRouter::Hover(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> hovered;
    for (; object; object = object->Parent()) hovered.push_back(object);

    // The member is replaced before any notice goes out and the loops run over local lists, so a
    // listener that causes another Hover cannot disturb them. Parents found in both chains hear
    // nothing when the pointer moves between their children.
    const auto before = std::exchange(_hovered, hovered);
    for (const auto& left : before) {
        if (!Holds(hovered, left)) Notices::SendParting(left, &HoverListener::OnPointerExit);
    }
    for (const auto& entered : hovered) {
        if (!Holds(before, entered)) Notices::Send(entered, &HoverListener::OnPointerEnter);
    }
}

void PointerRouter::Press(Ref<SceneObject> object, const PointerEvent& event) {
    const auto system = EventSystem::Current();
    if (system && !(object && object->GetInParents<Selectable>())) system->ClearSelection();

    // Both targets are fixed at the press and may differ, as with a button inside a scroll view.
    // Later moves go to them wherever the pointer is.
    _gesture = Gesture{.pressed = Notices::NearestHearer<PressListener>(object),
                       .dragged = Notices::NearestHearer<DragListener>(object),
                       .start = event,
                       .lastPosition = event.screenPosition};
    Notices::Send(_gesture->pressed, &PressListener::OnPointerDown, event);
}

void PointerRouter::Drag(const PointerEvent& event) {
    Gesture& gesture = *_gesture;
    if (!gesture.dragged || event.screenPosition == gesture.lastPosition) return;
    gesture.lastPosition = event.screenPosition;

    if (!gesture.dragging) {
        // An object that hears both presses and drags starts dragging at the first movement.
        // Otherwise the pointer must first travel the threshold, 15 on a screen 1000 high.
        if (gesture.dragged != gesture.pressed) {
            const float distance = Math::Distance(event.screenPosition, gesture.start.screenPosition);
            if (distance < DRAG_THRESHOLD * Screen::Size().y) return;
            // Emptying `pressed` takes the press away from its object: it hears the pointer go up
            // now and gets no click at release.
            Notices::Send(std::exchange(gesture.pressed, nullptr), &PressListener::OnPointerUp, event);
        }
        gesture.dragging = true;
        // The drag begins at the point of the press and the current point follows at once, so the
        // distance spent on the threshold is not lost.
        Notices::Send(gesture.dragged, &DragListener::OnDragBegin, gesture.start);
    }
    Notices::Send(gesture.dragged, &DragListener::OnDrag, event);
}

void PointerRouter::Release(Ref<SceneObject> object, const PointerEvent& event) {
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    // Compares listeners, not the objects hit, so a press on a button's label and a release on its
    // icon still make a click.
    const bool clicked = Notices::NearestHearer<PressListener>(object) == gesture.pressed;
    Notices::Send(gesture.pressed, &PressListener::OnPointerUp, event);
    if (clicked) Notices::Send(gesture.pressed, &PressListener::OnPointerClick, event);
    if (gesture.dragging) Notices::Send(gesture.dragged, &DragListener::OnDragEnd, event);
}

void ColliderPointerRouter::Route() {
    Hover(Input::IsPointerPresent() ? ForemostColliderListener(CurrentPointer().worldPosition) : nullptr);
    Notices::Send(_hovered, &ColliderPointerListener::OnColliderPointerStay);
    if (Input::WasPointerPressed()) Notices::Send(_hovered, &ColliderPointerListener::OnColliderPointerPress);
}

void ColliderPointerRouter::LeaveVanished() {
    if (_hovered && !_hovered->IsActive()) Hover(nullptr);
}

void ColliderPointerRouter::Hover(Ref<SceneObject> object) {
    if (object == _hovered) return;
    // `_hovered` already holds the new object when the old one hears its exit, and the exit comes
    // before the enter.
    Notices::SendParting(std::exchange(_hovered, object), &ColliderPointerListener::OnColliderPointerExit);
    Notices::Send(object, &ColliderPointerListener::OnColliderPointerEnter);
}

void CommandRouter::Route() {
    // Timed also while nothing is selected, so that the push which brings a selection back does not move it on.
    const auto move = DueMove();
    const bool submit = Input::WasPressed("UISubmit");
    const bool cancel = Input::WasPressed("UICancel");
    if (!move && !submit && !cancel) return;

    const auto system = EventSystem::Current();
    if (!system) return;
    // The selection is asked for anew for each command, so a submit in the same frame as a move
    // reaches the control just moved to.
    if (move) Notices::Send(system->Selected(), &CommandListener::OnMove, *move);
    if (submit) Notices::Send(system->Selected(), &CommandListener::OnSubmit);
    if (cancel) Notices::Send(system->Selected(), &CommandListener::OnCancel);
}

std::optional<MoveDirection> CommandRouter::DueMove() {
    const auto pushed = PushedDirection();
    // Going straight from one direction to another counts as a fresh push and moves at once. A
    // steady push moves at 0, 0.45, 0.57 and 0.69 seconds, each at the first frame that reaches
    // it.
    const bool fresh = std::exchange(_held, pushed) != pushed;
    if (!fresh && Time::RealNow() < _repeatAt) return std::nullopt;
    _repeatAt = Time::RealNow() + (fresh ? FIRST_REPEAT_DELAY : REPEAT_INTERVAL);
    return pushed;
}
