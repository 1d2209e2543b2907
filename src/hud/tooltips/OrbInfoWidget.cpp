/*
 * Places an orb's info box beside a point of the world or an icon, and refreshes its numbers when
 * a bomb goes off or the player loses health to self-damage. The orb has to be set before the box
 * is placed, because the box's size decides where it goes.
 */
#include "hud/tooltips/OrbInfoWidget.h"

#include "battle/attacks/Attack.h"
#include "battle/flow/BattleController.h"
#include "hud/tooltips/TooltipKeywordDescriptions.h"
#include "hud/tooltips/TooltipUtils.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"

namespace NubbinUI::OrbDisplay {

void OrbInfoWidget::Describe(Fields<OrbInfoWidget>& fields) {
    fields.Add("_nameText", &OrbInfoWidget::_nameText)
        .Add("_damageText", &OrbInfoWidget::_damageText)
        .Add("_critText", &OrbInfoWidget::_critText)
        .Add("_descriptionText", &OrbInfoWidget::_descriptionText)
        .Add("_defaultColor", &OrbInfoWidget::_defaultColor)
        .Add("_betterColor", &OrbInfoWidget::_betterColor)
        .Add("_worseColor", &OrbInfoWidget::_worseColor)
        .Add("_keywordDesc", &OrbInfoWidget::_keywordDesc);
}
REGISTER_TYPE(OrbInfoWidget);

void OrbInfoWidget::OnActivated() {
    Listen(BattleController::OnBombDetonated, &OrbCard::UpdateDamage);
    Listen(BattleController::OnPlayerSelfDamageHealthLost, &OrbCard::UpdateDamage);
}

void OrbInfoWidget::MoveToPosition(Vec3 targetPos, Vec2 offset) {
    // The sizes read below must be those of the current texts, so the layout cannot wait.
    Canvas::LayOutNow(Object());
    const RectTransform& rect = RectTransform::Of(Object());
    const auto place = [&] {
        // Keeps the gap between the point and the box's edge, not its pivot. With an offset of (1,
        // 0), a pivot of 0.5 and a width of 4, the clearance is 2: the centre lands 3 to the right
        // and the left edge 1.
        const Vec2 clearance = rect.Pivot() * Math::Unit(offset) * rect.WorldArea().Size();
        Object().SetPosition(targetPos + Vec3(offset + clearance, 0));
    };
    place();

    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Bounds view = camera->View();
    const Bounds box = rect.WorldArea();
    for (const int axis : {X_AXIS, Y_AXIS}) {
        // Each axis is judged alone, from the first placement. A box that only crosses the right
        // edge changes its side but keeps its height.
        if (box.min[axis] < view.min[axis] || box.max[axis] > view.max[axis]) offset[axis] = -offset[axis];
    }
    place();
    RiseAbove(view.min.y);
}

/// The other side of a point near the bottom may have no room either, least of all for the keyword boxes.
void OrbInfoWidget::RiseAbove(float floor) {
    float bottom = Get<RectTransform>()->WorldArea().min.y;
    if (_keywordDesc) bottom = std::min(bottom, _keywordDesc->Get<RectTransform>()->WorldArea().min.y);
    // With the floor at -5 and the lowest edge at -7, everything moves up by 2. A box that is
    // already clear stays put.
    if (bottom < floor) Object().SetPosition(Object().Position() + Vec3(0, floor - bottom, 0));
}

void OrbInfoWidget::MoveToPositionScreenSpace(const RectTransform& icon, Vec2 anchorPoint) {
    TooltipUtils::PlaceBesideIcon(RectTransform::Of(Object()), icon, anchorPoint);
}

}  // namespace NubbinUI::OrbDisplay
