/*
 * Answers what lies under a screen point and which controls can be pressed, and runs the input and
 * finishing steps of a frame. `Pressables` asks `PressPoint` for each usable control, which probes
 * with `ObjectAt`, so all three share one rule for what covers what.
 */
#include "platform/ui/Interface.h"

#include "platform/core/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Roster.h"
#include "platform/ui/Routers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sight.h"

namespace Interface {
namespace {

/// Where a person would try to press, in fractions of what shows of the thing.
const Vec2 TRIED_POINTS[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

bool StopsPointerAt(const SceneObject& object, Vec2 screenPoint) {
    const auto canvas = object.GetInParents<Canvas>();
    return canvas && Sight::IsShown(*canvas) && CanvasGroup::EffectOn(object).catchesPointer &&
           Sight::WindowOf(object).Contains(screenPoint);
}

Bounds ShownArea(const RectTransform& rect) { return Sight::Overlap(ScreenArea(rect), Sight::WindowOf(rect.Object())); }

}  // namespace

// Each control can cost five `ObjectAt` calls, and each of those walks the whole graphic roster.
std::vector<Pressable> Pressables() {
    std::vector<Pressable> found;
    for (const auto& control : Roster<Selectable>::All()) {
        if (!control->IsUsable()) continue;
        if (const auto point = PressPoint(control->Object()))
            found.push_back({control, ShownArea(control->Rect()), *point});
    }
    return found;
}

std::optional<Vec2> PressPoint(const SceneObject& object) {
    const auto rect = object.Get<RectTransform>();
    if (!rect || !Sight::IsVisible(object)) return std::nullopt;
    const Bounds area = ShownArea(*rect);
    if (area.Size().x < 1 || area.Size().y < 1) return std::nullopt;

    const auto control = object.Get<Selectable>();
    for (const Vec2& fraction : TRIED_POINTS) {
        // A shown area of 100 by 40 at the origin is probed at (50, 20), then (20, 20), (80, 20),
        // (50, 8) and (50, 32).
        const Vec2 point = area.min + area.Size() * fraction;
        const auto hit = ObjectAt(point);
        // A hit on a child counts, unless a nested control is nearer to it and would take the
        // press.
        if (hit && hit->IsWithin(object) && (!control || hit->GetInParents<Selectable>() == control)) return point;
    }
    return std::nullopt;
}

Ref<SceneObject> ObjectAt(Vec2 screenPoint) {
    const Vec2 worldPoint = Sight::WorldToScreen().Inverse().Point(screenPoint);
    SceneObject* foremost = nullptr;
    for (const auto& graphic : Roster<Graphic>::All()) {
        if (!graphic->raycastTarget || !graphic->Rect().ContainsWorldPoint(worldPoint)) continue;
        SceneObject& hit = graphic->Object();
        // Roster order says nothing about depth, so every candidate is compared with the foremost
        // so far.
        if (StopsPointerAt(hit, screenPoint) && (!foremost || Sight::IsInFront(hit, *foremost))) foremost = &hit;
    }
    return foremost;
}

Bounds ScreenArea(const RectTransform& rect) { return Sight::BoxAround(Sight::WorldToScreen(), rect.WorldArea()); }

void RouteInput() {
    // Rectangles must be up to date before the routers test hits against them.
    Canvas::LayOutNow();
    Service<PointerRouter>().Route();
    Service<ColliderPointerRouter>().Route();
    Service<CommandRouter>().Route();
}

void FinishFrame() {
    Service<PointerRouter>().LeaveVanished();
    Service<ColliderPointerRouter>().LeaveVanished();
    // Comes last, so that layout changes made during the two calls above are applied before
    // drawing.
    Canvas::LayOutNow();
}

}  // namespace Interface
