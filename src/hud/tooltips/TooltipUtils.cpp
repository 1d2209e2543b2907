/*
 * Looks up a text with a second term to fall back on, and places a box against an icon without
 * letting it leave the canvas.
 */
#include "hud/tooltips/TooltipUtils.h"

#include "platform/text/Strings.h"
#include "platform/ui/Canvas.h"

namespace NubbinUI::TooltipUtils {

std::string TranslateOr(std::string_view term, std::string_view fallbackTerm) {
    std::string text = Strings::Translate(term);
    return text.empty() ? Strings::Translate(fallbackTerm) : text;
}

void PlaceBesideIcon(RectTransform& box, const RectTransform& icon, Vec2 anchorPoint) {
    Canvas::LayOutNow(box.Object());
    const Vec2 toPivot = box.Size() * box.Pivot();
    const Vec2 side = glm::sign(anchorPoint - 0.5f);
    // Moving the box onto the icon first turns the icon's world position into the box's own
    // anchored coordinates, in which the rest is reckoned.
    box.Object().SetPosition(icon.Object().Position());
    // With centred pivots, an icon 40 wide and a box 100 wide end up 20 + 50 = 70 apart, edge to
    // edge. An anchor of exactly 0.5 gives a side of 0 and keeps the two aligned on that axis.
    const Vec2 wanted = box.AnchoredPosition() + side * (icon.Size() * icon.Pivot() + toPivot);

    const Vec2 room = box.GetInParents<Canvas>()->Rect().Size();
    const Vec2 fromPivot = box.Size() - toPivot;
    box.SetAnchoredPosition({Math::Clamp(wanted.x, toPivot.x, room.x - fromPivot.x),
                             Math::Clamp(wanted.y, toPivot.y - room.y, -fromPivot.y)});
}

}  // namespace NubbinUI::TooltipUtils
