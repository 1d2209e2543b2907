/*
 * Keeps a control's pointer state, works out its look from that state on request, and finds the
 * control that a move leads to. Pointer notices merely set flags and a release time, and
 * CurrentLook turns these into scale and shine without storing anything. A move tries the linked
 * neighbour first and then searches the roster, which controls join on activation and leave on
 * deactivation. Boxes are compared in screen space, so controls on different canvases can be
 * neighbours.
 */
#include "platform/ui/Selectable.h"

#include "platform/content/Fields.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Roster.h"
#include "platform/ui/Sight.h"

namespace {

constexpr float HOVER_SHINE = 0.12f;
constexpr float SPRING_BACK_SECONDS = 0.14f;

/// How much worse than distance ahead it is for a neighbour to lie off to the side; the lighter weight breaks ties.
constexpr float SIDE_GAP_WEIGHT = 3;
constexpr float OFF_CENTER_WEIGHT = 0.05f;

Vec2 HeadingOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::LEFT: return {-1, 0};
        case MoveDirection::RIGHT: return {1, 0};
        case MoveDirection::UP: return {0, 1};
        case MoveDirection::DOWN: return {0, -1};
    }
    return {};
}

Ref<Selectable> LinkOf(const Navigation& navigation, MoveDirection direction) {
    switch (direction) {
        case MoveDirection::LEFT: return navigation.left;
        case MoveDirection::RIGHT: return navigation.right;
        case MoveDirection::UP: return navigation.up;
        case MoveDirection::DOWN: return navigation.down;
    }
    return nullptr;
}

/// How far a move from one box to another feels; nothing when the other does not lie that way.
std::optional<float> Effort(const Bounds& from, const Bounds& to, Vec2 heading) {
    const int along = heading.x != 0 ? X_AXIS : Y_AXIS;
    const int across = 1 - along;
    const Vec2 offset = to.Center() - from.Center();
    // Runs from the centre of the first box to the near edge of the other. For two boxes of 100 by
    // 40 with the second 150 right and 60 up, going right costs 100 + 3 * 20 + 0.05 * 60 = 163,
    // and going up costs 40 + 3 * 50 + 0.05 * 150 = 197.5.
    const float toNearEdge = glm::dot(offset, heading) - to.Size()[along] / 2;
    // This also rules out the starting control itself, whose offset is zero, so the search needs
    // no test for it.
    if (toNearEdge <= 0) return std::nullopt;

    // Negative when the boxes overlap sideways, which then costs nothing.
    const float sideGap = std::abs(offset[across]) - (from.Size()[across] + to.Size()[across]) / 2;
    return toNearEdge + SIDE_GAP_WEIGHT * std::max(sideGap, 0.0f) + OFF_CENTER_WEIGHT * std::abs(offset[across]);
}

}  // namespace

void Navigation::Describe(Fields<Navigation>& fields) {
    fields.Add("mode", &Navigation::mode)
        .Add("left", &Navigation::left)
        .Add("right", &Navigation::right)
        .Add("up", &Navigation::up)
        .Add("down", &Navigation::down);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable)
        .Add("navigation", &Selectable::navigation)
        .Add("feedback", &Selectable::feedback)
        .Add("focusRing", &Selectable::focusRing)
        .Method("SetInteractable", &Selectable::SetInteractable)
        .Method("Select", &Selectable::Select);
}
REGISTER_TYPE(Selectable);

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectOn(Object()).interactable; }

bool Selectable::IsSelected() const {
    const auto system = EventSystem::Current();
    return system && system->Selected() == &Object();
}

void Selectable::Select() {
    if (const auto system = EventSystem::Current()) system->Select(Object());
}

Ref<Selectable> Selectable::Neighbor(MoveDirection direction) const {
    using enum Navigation::Mode;
    const auto link = LinkOf(navigation, direction);
    // A link is followed in each mode, NONE included. One to an inactive or disabled control is
    // ignored, and the search may take its place.
    if (link && link->IsActiveAndEnabled()) return link;

    const Vec2 heading = HeadingOf(direction);
    const bool searches = navigation.mode == NEAREST || navigation.mode == (heading.x != 0 ? HORIZONTAL : VERTICAL);
    return searches ? Nearest(heading) : nullptr;
}

Ref<Selectable> Selectable::Nearest(Vec2 heading) const {
    const Bounds from = Interface::ScreenArea(Rect());
    Ref<Selectable> nearest;
    float leastEffort = std::numeric_limits<float>::max();
    for (const auto& other : Roster<Selectable>::All()) {
        if (other->navigation.mode == Navigation::Mode::NONE) continue;
        const auto effort = Effort(from, Interface::ScreenArea(other->Rect()), heading);
        // The cheap comparison comes first and the hit test in IsUncovered last, so it runs just
        // for candidates that would win. At equal effort the control activated earlier stays.
        if (!effort || *effort >= leastEffort || !other->IsUsable() || !Sight::IsUncovered(other->Rect())) continue;
        nearest = other;
        leastEffort = *effort;
    }
    return nearest;
}

Selectable::Look Selectable::CurrentLook() const {
    // Before any input the device is None, which counts as pointing, so no ring shows yet.
    const bool pointing = Input::LastDevice() == InputDevice::Pointer || Input::LastDevice() == InputDevice::None;
    Look look{.ringed = focusRing && !pointing && IsSelected()};
    if (!feedback) return look;

    // Sliding off a held control lets it rise, and sliding back presses it in again.
    float pressure = _held && _hovered ? 1 : 0;
    if (!_held && _releasedAt) {
        // Falls evenly from 1 to 0. Half way, 0.07 seconds after the release, a depth of 0.06
        // gives a scale of 0.97. Give starts the same course without a press, so the control dips
        // at once.
        pressure = 1 - Math::Clamp01(static_cast<float>(Time::RealNow() - *_releasedAt) / SPRING_BACK_SECONDS);
    }
    look.scale = 1 - PressDepth() * pressure;
    look.shine = pointing && _hovered && !_held && IsInteractable() ? HOVER_SHINE : 0;
    // Looks at the control's own flag alone; groups around it do not grey it here.
    look.greyed = !interactable;
    return look;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Leaves `_held` false, so the matching OnPointerUp does nothing either.
    if (!IsInteractable()) return;
    _held = true;
    if (navigation.mode != Navigation::Mode::NONE) Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // `_held` is cleared wherever the release happens, but the spring back needs the pointer to be
    // over the control still.
    if (std::exchange(_held, false) && _hovered) Give();
}

void Selectable::OnMove(MoveDirection direction) {
    if (const auto neighbor = Neighbor(direction)) neighbor->Select();
}

void Selectable::OnActivated() { Roster<Selectable>::Add(*this); }

void Selectable::OnDeactivated() {
    Roster<Selectable>::Remove(*this);
    // Without this, a control deactivated in the middle of a press could come back looking
    // pressed.
    _hovered = _held = false;
    _releasedAt.reset();
}

void Selectable::Give() { _releasedAt = Time::RealNow(); }
