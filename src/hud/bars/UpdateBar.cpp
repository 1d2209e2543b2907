/*
 * Draws the fill of an easing bar by stretching a sprite.
 */
#include "hud/bars/UpdateBar.h"

#include "platform/render/SpriteRenderer.h"

void UpdateBar::Describe(Fields<UpdateBar>& fields) {
    fields.Add("BarLerpTime", &UpdateBar::_lerpTime).Add("BarFlashTime", &UpdateBar::_flashTime);
}
REGISTER_TYPE(UpdateBar);

Color& UpdateBar::FillColor() { return Get<SpriteRenderer>()->color; }

void UpdateBar::Show(float percent) {
    Vec3 scale = Object().LocalScale();
    // Based on the scale at creation, so calls don't compound: 0.25 of 2 is 0.5.
    scale.x = _initialScale * percent;
    Object().SetLocalScale(scale);
}
