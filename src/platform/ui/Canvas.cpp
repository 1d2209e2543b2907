/*
 * Fits screen canvases to the view and works out the placement with which each canvas is drawn.
 * Active canvases sit in a roster; `LayOutNow` fits them first and applies the pending layout
 * rules after, so that the rules work from the new sizes. A nested canvas takes its space from the
 * outermost one and is not fitted.
 */
#include "platform/ui/Canvas.h"

#include "platform/content/Fields.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Roster.h"
#include "platform/ui/Sight.h"

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Renderer>().Add("space", &Canvas::space).Add("reference", &Canvas::reference);
}
REGISTER_TYPE(Canvas);

void Canvas::LayOutNow() {
    for (const auto& canvas : Roster<Canvas>::All()) canvas->CoverView();
    LayoutRule::ApplyPending();
}

void Canvas::LayOutNow(const SceneObject& tree) {
    for (const auto& rule : tree.GetAllInChildren<LayoutRule>(Search::INCLUDE_INACTIVE)) rule->Invalidate();
    LayOutNow();
}

bool Canvas::IsInWorld() const {
    const auto outer = Outer();
    return outer ? outer->IsInWorld() : space == Space::WORLD;
}

void Canvas::Draw(Painter& painter) {
    if (Sight::IsShown(*this)) CanvasPainter(painter).PaintCanvas(Object(), DrawnPlacement());
}

void Canvas::OnActivated() {
    Roster<Canvas>::Add(*this);
    CoverView();
}

void Canvas::OnDeactivated() { Roster<Canvas>::Remove(*this); }

// The search starts at the parent, so that a canvas does not find itself.
Ref<Canvas> Canvas::Outer() const {
    const auto parent = Object().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

float Canvas::PixelsPerUnit() const {
    const Vec2 room = Screen::Size() / reference;
    // The smaller ratio lets the whole reference fit: 1024x768 against 1280x720 gives min(0.8,
    // 1.07) = 0.8, and so a size of 1280x960.
    return std::min(room.x, room.y);
}

void Canvas::CoverView() {
    if (space == Space::WORLD || Outer()) return;
    const Affine screenToWorld = Sight::WorldToScreen().Inverse();
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    const Vec2 center = screenToWorld.Point(Screen::Size() * 0.5f);
    // World units per pixel times pixels per canvas unit: 0.01 and 0.8 make a scale of 0.008.
    const float scale = screenToWorld.x.x * PixelsPerUnit();

    // Each of these reaches the whole tree, so they wait for a real change.
    if (Rect().Size() != size) Rect().SetSize(size);
    if (Object().LocalScale().x != scale) Object().SetLocalScale(Vec3(scale, scale, 1));
    if (Vec2(Object().Position()) != center) Object().SetPosition(center);
}

Affine Canvas::DrawnPlacement() const {
    if (IsInWorld()) return PlacementOf(Object());
    // A nested canvas has its own place in the tree, so it goes through its world placement.
    if (Outer()) return Sight::WorldToScreen() * Object().ToWorld();
    // Not by way of the world, whose rounding would make the texts shiver while the camera moves.
    return {{PixelsPerUnit(), 0}, {0, PixelsPerUnit()}, Screen::Size() * 0.5f};
}
