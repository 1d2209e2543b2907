/*
 * Takes an icon's look from a sprite renderer within the orb, which must have one with a sprite;
 * the horizontal scale stands for both axes.
 */
#include "hud/tooltips/OrbUIUtils.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace NubbinUI::UIUtils::OrbUIUtils {

OrbVisuals GetOrbVisuals(Ref<SceneObject> orb) {
    const Ref<SpriteRenderer> picture = orb->GetInChildren<SpriteRenderer>();
    return {picture->sprite, picture->Object().LocalScale().x, picture->color, picture->sprite->Pivot()};
}

}  // namespace NubbinUI::UIUtils::OrbUIUtils
