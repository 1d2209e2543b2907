/*
 * Draws a canvas's tree depth first: an object's graphics, then its children, then its focus ring,
 * so that later ones lie on top. A `Style` is handed down by value and gathers placement, alpha,
 * shine and greying, so siblings do not affect one another. The painter's own placement, effects
 * and clips are shared by the whole walk, so they are set before the drawing that relies on them.
 */
#include "platform/ui/CanvasPainter.h"

#include "platform/content/Content.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"

namespace {

constexpr float GREYED_AMOUNT = 0.85f;
constexpr Color GREYED_SHADE{0.72f, 0.7f, 0.76f, 1};

// The ring is equally thick on every canvas. Its measures are pixels of a screen of this height.
constexpr float RING_SCREEN_HEIGHT = 720;
constexpr float RING_MARGIN = 8;
constexpr float RING_BREATH = 1;
constexpr float RING_PIXEL_SIZE = 0.5f;
constexpr double RING_BREATH_SPEED = 5;

// Null both when the component is missing and when it is disabled.
template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

Affine LocalPlacement(const SceneObject& object) {
    const Vec2 right = Math::Heading(object.LocalRotation());
    const Vec2 scale = object.LocalScale();
    // The second axis is the first turned a quarter to the left: a heading of (0, 1) gives (-1,
    // 0).
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, object.LocalPosition()};
}

// The offset keeps `center` in place: 10 scaled by 0.9 is 9, plus 10 * 0.1 is 10 again.
Affine ScaledAbout(Vec2 center, float scale) { return {{scale, 0}, {0, scale}, center * (1 - scale)}; }

}  // namespace

void CanvasPainter::PaintCanvas(SceneObject& root, const Affine& placement) {
    const auto parent = root.Parent();
    // Begins with the groups above the root only; `PaintTree` multiplies in the root's own, which
    // would otherwise count twice.
    PaintTree(root, {.placement = placement, .alpha = parent ? CanvasGroup::EffectOn(*parent).alpha : 1});
}

void CanvasPainter::PaintTree(SceneObject& object, Style style) {
    if (const auto* group = Enabled<CanvasGroup>(object)) style.alpha *= Math::Clamp01(group->alpha);
    // Nothing below could show either, since clamped alphas never raise the product. Leaving here,
    // before the clip is pushed, keeps push and pop paired.
    if (style.alpha <= 0 || style.placement.Determinant() == 0) return;

    const auto* control = Enabled<Selectable>(object);
    const auto look = control ? control->CurrentLook() : Selectable::Look{};
    if (control) style.placement = style.placement * ScaledAbout(control->Rect().Area().Center(), look.scale);
    // A control inside another can add to the shine or greying that it inherits, but not lessen
    // it.
    style.shine = std::max(style.shine, look.shine);
    style.greyed |= look.greyed;

    const auto* mask = Enabled<RectMask>(object);
    // The mask's area is in the object's own units, so the placement comes before the clip.
    _painter.SetPlacement(style.placement);
    if (mask) _painter.PushClip(mask->Rect().Area());
    for (const auto& graphic : object.GetAll<Graphic>()) PaintGraphic(*graphic, style);
    PaintChildren(object, style);
    if (mask) _painter.PopClip();
    // Drawn after the pop, so the object's own mask does not cut off the margin around it.
    if (look.ringed) PaintFocusRing(*control, style);
}

void CanvasPainter::PaintChildren(const SceneObject& object, const Style& style) {
    object.ForEachChild([&](SceneObject& child) {
        // A child canvas is drawn by its own `Draw`, with its own sorting; going into it here
        // would paint it twice.
        if (!child.IsActive() || child.Has<Canvas>()) return;
        Style inner = style;
        inner.placement = style.placement * LocalPlacement(child);
        PaintTree(child, inner);
    });
}

void CanvasPainter::PaintGraphic(Graphic& graphic, const Style& style) {
    if (!graphic.IsEnabled()) return;
    PaintEffects effects{.greyOut = graphic.greyOut, .colorFactor = graphic.colorFactor, .color = graphic.effectColor};
    Color tint = graphic.color.WithAlpha(Math::Clamp01(graphic.color.a) * style.alpha);
    if (style.greyed) {
        // A floor, not a sum: 0.3 rises to 0.85, while 1 stays 1.
        effects.greyOut = std::max(effects.greyOut, GREYED_AMOUNT);
        tint = tint * GREYED_SHADE;
    }
    // The stronger of the two wins along with its colour; they are not mixed, and a tie keeps the
    // graphic's own.
    if (style.shine > effects.colorFactor) {
        effects.colorFactor = style.shine;
        effects.color = Color::WHITE;
    }
    _painter.SetPlacement(style.placement);
    _painter.SetEffects(effects);
    graphic.Draw(_painter, tint);
}

void CanvasPainter::PaintFocusRing(const Selectable& control, const Style& style) {
    const auto ring = Content::Get<Sprite>(Content::Setting("focusRing").Text());
    _painter.SetPlacement(style.placement);
    _painter.SetEffects({});
    // Turns ring pixels into units of the current placement, which must be set by now. At a height
    // of 1440 and 4 pixels per unit, `unit` is 0.5 and the margin swings between 3.5 and 4.5.
    const float unit = Screen::Size().y / RING_SCREEN_HEIGHT / _painter.PixelsPerUnit();
    const float breath = RING_BREATH * static_cast<float>(std::sin(Time::RealNow() * RING_BREATH_SPEED));
    const Vec2 margin((RING_MARGIN + breath) * unit);
    const Bounds area = control.Rect().Area();
    _painter.DrawSliced(*ring, {area.min - margin, area.max + margin}, RING_PIXEL_SIZE * unit,
                        Color::WHITE.WithAlpha(style.alpha));
}
