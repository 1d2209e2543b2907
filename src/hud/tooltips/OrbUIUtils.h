#pragma once

#include "platform/scene/SceneObject.h"

class Sprite;

namespace NubbinUI::UIUtils::OrbUIUtils {

/// What an icon needs in order to look like an orb.
struct OrbVisuals {
    Ref<Sprite> sprite;
    float scale = 1;
    Color color;
    /// In fractions of the sprite's size.
    Vec2 pivot{0.5f, 0.5f};
};

OrbVisuals GetOrbVisuals(Ref<SceneObject> orb);

}  // namespace NubbinUI::UIUtils::OrbUIUtils
