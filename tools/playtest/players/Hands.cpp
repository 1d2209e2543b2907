/*
 * Turns what a player wants done into virtual input for one device, and steps the game while that
 * input is worked off. Mouse and touch press points on the screen; keyboard and pad tap actions,
 * hold an axis to steer, and reach a control by its own key or by walking the selection to it. Aim
 * keeps the place it pointed at in _aimPoint and Fire may press there again, so with a pointer Aim
 * has to come first.
 */
#include "playtest/players/Hands.h"

#include <deque>

#include "board/orbs/PachinkoBall.h"
#include "board/orbs/PachinkoFireButton.h"
#include "frontend/input/ControllerInputManager.h"
#include "frontend/input/MapButtonToInput.h"
#include "frontend/input/Selection.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Triggers.h"

namespace {

/// A move of the selection, and the push that makes it.
struct Push {
    MoveDirection direction;
    const char* axis;
    float value;
};
// The order counts: FirstPush tries the pushes in this order, which settles ties between equally
// short ways, and WalkSelectionTo uses the front one to bring back a lost selection.
constexpr std::array<Push, 4> PUSHES{{{MoveDirection::DOWN, "UIVertical", -1},
                                      {MoveDirection::UP, "UIVertical", 1},
                                      {MoveDirection::RIGHT, "UIHorizontal", 1},
                                      {MoveDirection::LEFT, "UIHorizontal", -1}}};

Ref<Selectable> SelectedControl() {
    const auto selected = Selection::Current();
    return selected && selected->IsActive() ? selected->Get<Selectable>() : nullptr;
}

/// The first push of the shortest way from one control to another; null when there is none.
const Push* FirstPush(Ref<Selectable> from, Ref<Selectable> to) {
    // A breadth-first search. The map marks the controls already reached and holds the first push
    // of the way to each: if DOWN leads to B and RIGHT leads on from B to C, both B and C are
    // stored with DOWN. The start is stored with null, so asking for the way from a control to
    // itself also gives null.
    std::map<Ref<Selectable>, const Push*> reachedBy{{from, nullptr}};
    for (std::deque open{from}; !open.empty() && !reachedBy.contains(to); open.pop_front()) {
        const Push* first = reachedBy[open.front()];
        for (const Push& push : PUSHES) {
            const auto next = open.front()->Neighbor(push.direction);
            // A control reached before is not entered again, which keeps its shortest way and ends
            // the search where neighbours form a ring. The stored pointers lead into PUSHES, so
            // they stay valid after the return.
            if (next && reachedBy.emplace(next, first ? first : &push).second) open.push_back(next);
        }
    }
    return reachedBy.contains(to) ? reachedBy[to] : nullptr;
}

UI::InputType InputTypeOf(Hands::Device device) {
    // Listed in the order of Hands::Device, whose value is the index. A device added there without
    // an entry here makes at() throw.
    constexpr std::array TYPES{UI::InputType::Mouse, UI::InputType::Touch, UI::InputType::Keyboard,
                               UI::InputType::Controller};
    return TYPES.at(static_cast<std::size_t>(device));
}

}  // namespace

void Hands::Settle() {
    _game.StepUntil([] { return !VirtualInput::IsBusy(); });
}

void Hands::PickUpDevice() {
    constexpr int MOST_TRIES = 6;
    const Vec2 CORNER{2, 2};
    for (int i = 0; i < MOST_TRIES && UI::ControllerInputManager::primaryInputType != InputTypeOf(_device); ++i) {
        switch (_device) {
            // The target shifts with each try, since sending the mouse to where it already is
            // would be no movement to notice.
            case Device::MOUSE: VirtualInput::MoveMouse(CORNER + Vec2(static_cast<float>(i))); break;
            case Device::TOUCH: VirtualInput::Tap(CORNER); break;
            case Device::KEYBOARD: VirtualInput::TapKey(Key::Z); break;
            case Device::GAMEPAD: VirtualInput::TapPadButton(PadButton::RightStick); break;
        }
        Settle();
    }
}

void Hands::PressScreen(Vec2 point) {
    if (_device == Device::TOUCH) {
        VirtualInput::Tap(point);
    } else {
        VirtualInput::Click(point);
    }
    Settle();
}

void Hands::PressWorld(Vec2 point) { PressScreen(Camera::Main()->WorldToScreen(point)); }

void Hands::Tap(ActionKey action, float direction) {
    VirtualInput::TapAction(action, ButtonDevice(), direction);
    Settle();
}

bool Hands::Press(Ref<SceneObject> control) {
    // The press point is asked for on every device. Keyboard and pad do not use the place, but a
    // control without one counts as out of reach for them too.
    const auto point = control ? Interface::PressPoint(*control) : std::nullopt;
    if (!point) return false;
    if (UsePointer()) {
        PressScreen(*point);
        return true;
    }
    // The control's own key is preferred, as it leaves the selection where it is. True means that
    // the input was sent, not that the control answered it.
    if (PressOwnKey(*control)) return true;
    if (!WalkSelectionTo(control->Get<Selectable>())) return false;
    Tap("UISubmit");
    return true;
}

bool Hands::PressOwnKey(const SceneObject& control) {
    // A mapping that is missing or disabled does not end the matter; the key trigger below is
    // tried next.
    if (const auto mapping = control.Get<NubbinUI::ControllerSupport::MapButtonToInput>();
        mapping && mapping->IsEnabled()) {
        Tap(mapping->Action(), mapping->Direction());
        return true;
    }
    const auto trigger = control.Get<ButtonKeyTrigger>();
    if (!trigger || !trigger->IsEnabled() || trigger->action.empty()) return false;
    Tap(trigger->action);
    return true;
}

bool Hands::WalkSelectionTo(Ref<Selectable> target) {
    constexpr int MOST_PUSHES = 60;
    if (!target || SelectedControl() == target) return static_cast<bool>(target);
    // A push brings back a selection that has got lost.
    if (!SelectedControl() || !FirstPush(SelectedControl(), target)) Tap(PUSHES.front().axis, PUSHES.front().value);
    for (int pushes = 0; pushes < MOST_PUSHES && target && SelectedControl(); ++pushes) {
        if (SelectedControl() == target) return true;
        // The way is sought anew after every push, because the selection may land elsewhere than
        // expected and controls may come or go while the game steps.
        const Push* push = FirstPush(SelectedControl(), target);
        if (!push) return false;
        Tap(push->axis, push->value);
    }
    return false;
}

void Hands::Aim(Ref<PachinkoBall> orb, Vec2 direction) {
    if (!UsePointer()) return SteerAim(orb, direction);

    // Upwards there is little board to point at.
    const float reach = direction.y > 0 ? 1.0f : 4.0f;
    // For an orb at (0, 4), straight down gives (0, 0) and straight up gives (0, 5).
    _aimPoint = Vec2(orb->Object().Position()) + Math::Unit(direction) * reach;
    if (UI::ControllerInputManager::RequireConfirmationToFire() || _device == Device::TOUCH) {
        PressWorld(_aimPoint);
    } else {
        // Without confirmation a click is what fires, so here the mouse is only moved.
        VirtualInput::MoveMouse(Camera::Main()->WorldToScreen(_aimPoint));
        Settle();
    }
    _game.Step();
}

// The stick is held until the aim has passed the mark.
void Hands::SteerAim(Ref<PachinkoBall> orb, Vec2 direction) {
    constexpr float CLOSE_ENOUGH_DEGREES = 1.5f;
    constexpr float LONGEST_TURN_SECONDS = 4;
    const auto remaining = [&] { return Math::DeltaAngle(Math::AngleOf(orb->aimVector()), Math::AngleOf(direction)); };
    if (std::abs(remaining()) < CLOSE_ENOUGH_DEGREES) return;

    const float way = Math::Sign(remaining());
    VirtualInput::SetAction("Horizontal", ButtonDevice(), way);
    // Multiplying by the sign makes one test serve both ways round. With way at -1, a remainder of
    // -1 gives 1 and stops the turn, and an overshoot to 2 gives -2 and stops it too, so the aim
    // does not swing back and forth. The orb is tested first because it may go while the game
    // steps.
    _game.StepUntil([&] { return !orb || !orb->IsAiming() || remaining() * way < CLOSE_ENOUGH_DEGREES; },
                    LONGEST_TURN_SECONDS);
    // Let go even when the time ran out, or the axis would stay held during whatever comes next.
    VirtualInput::SetAction("Horizontal", ButtonDevice(), 0);
    Settle();
}

void Hands::Fire(Ref<PachinkoBall> orb) {
    if (!orb || !orb->IsAiming()) return;
    if (!UsePointer()) {
        Tap("Confirm");
    } else if (UI::ControllerInputManager::RequireConfirmationToFire()) {
        PressFireButton();
    } else {
        PressWorld(_aimPoint);
    }
}

void Hands::PressFireButton() {
    // With no button in the scene nothing is pressed, and nobody is told. A caller sees it by the
    // orb still aiming.
    if (const auto button = Scenes::Find<PachinkoFireButton>()) Press(button->Object());
}
