/*
 * Works out placement and stacking from the scene tree, the canvases and the masks at each call,
 * and keeps no state. Canvases are ranked by a tuple, and objects within one canvas by their path
 * of sibling indices. IsUncovered joins the rest: visibility, then the window left by masks, then
 * a hit test at the centre, then the drawing order.
 */
#include "platform/ui/Sight.h"

#include <glm/common.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectMask.h"

namespace Sight {
namespace {

// World units that the screen's height spans; a screen 1080 high then has 45 pixels to the unit.
constexpr float VIEW_HEIGHT_WITHOUT_CAMERA = 24;
constexpr float FAINTEST_ALPHA = 0.05f;

/// The sibling indices from the root down, which sort as the tree is drawn.
std::vector<int> TreePlace(const SceneObject& object) {
    std::vector<int> place;
    // Vectors compare element by element and a prefix sorts first, so {0, 2} comes before its
    // child {0, 2, 1}, and the child counts as in front.
    for (const SceneObject* step = &object; step; step = step->Parent().Get()) place.push_back(step->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

auto DrawingOrder(const Canvas& canvas) {
    // Earlier entries decide first: screen space is above world space, then come layer and order.
    // The negated z puts lower z in front, and the tree settles what is left.
    return std::tuple(canvas.IsScreenSpace(), canvas.sortingLayer, canvas.sortingOrder, -canvas.Object().Position().z,
                      TreePlace(canvas.Object()));
}

}  // namespace

Affine WorldToScreen() {
    const auto camera = Camera::Main();
    const float scale = camera ? camera->PixelsPerUnit() : Screen::Size().y / VIEW_HEIGHT_WITHOUT_CAMERA;
    return {{scale, 0}, {0, scale}, camera ? camera->WorldToScreen({0, 0}) : Screen::Size() * 0.5f};
}

Bounds BoxAround(const Affine& placement, const Bounds& area) {
    // Each turned side adds its absolute extent, so a square of 10 turned by 45 degrees gets a box
    // of about 14.1.
    const Vec2 size = glm::abs(placement.x * area.Size().x) + glm::abs(placement.y * area.Size().y);
    return Bounds::Around(placement.Point(area.Center()), size);
}

bool IsShown(const Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled()) return false;
    const auto parent = canvas.Object().Parent();
    const auto outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return !outer || IsShown(*outer);
}

bool IsVisible(const SceneObject& object) {
    const auto canvas = object.GetInParents<Canvas>();
    return object.IsActive() && canvas && IsShown(*canvas) && CanvasGroup::EffectOn(object).alpha >= FAINTEST_ALPHA;
}

Bounds WindowOf(const SceneObject& object) {
    Bounds window{{0, 0}, Screen::Size()};
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        const auto mask = holder->Get<RectMask>();
        if (mask && mask->IsEnabled()) window = Overlap(window, Interface::ScreenArea(mask->Rect()));
        // Tested after the mask, so a mask on the canvas object itself still counts, while those
        // further up do not clip a nested canvas.
        if (holder->Has<Canvas>()) break;
    }
    return window;
}

// Spans of 0 to 10 and 20 to 30 give 20 to 10, which contains no point.
Bounds Overlap(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool IsInFront(const SceneObject& a, const SceneObject& b) {
    const auto canvasA = a.GetInParents<Canvas>();
    const auto canvasB = b.GetInParents<Canvas>();
    return canvasA == canvasB ? TreePlace(a) > TreePlace(b) : DrawingOrder(*canvasA) > DrawingOrder(*canvasB);
}

bool IsUncovered(const RectTransform& rect) {
    const SceneObject& object = rect.Object();
    if (!IsVisible(object)) return false;

    // What is scrolled away is as reachable as the viewport that hides it.
    const Vec2 center = Interface::ScreenArea(rect).Center();
    if (!WindowOf(object).Contains(center)) {
        const auto mask = object.Parent() ? object.Parent()->GetInParents<RectMask>() : nullptr;
        // The viewport is judged in the same way, so nested ones are followed outward. A centre
        // off the screen with no mask above it is out of reach.
        return mask && IsUncovered(mask->Rect());
    }
    const auto foremost = Interface::ObjectAt(center);
    // The hit may be nothing, a part of this object, or something drawn behind an object that the
    // hit test passed over. Anything else covers it.
    return !foremost || foremost->IsWithin(object) || IsInFront(object, *foremost);
}

}  // namespace Sight
