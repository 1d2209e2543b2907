#pragma once

#include "platform/scene/Component.h"

class Sprite;
class SpriteRenderer;

/// Lets the day pass in the windows of the castle's map as the player goes deeper.
class CastleTimeOfDayManager : public Component {
public:
    /// Numbered as the castle's backgrounds are.
    enum class CastleTimeOfDay { DAY = 0, EVENING = 1, NIGHT = 2 };

    static void Describe(Fields<CastleTimeOfDayManager>& fields);

    void SetDaytime(int backgroundIndex);

    Ref<Sprite> flatWindowDaySprite, flatWindowEveningSprite, flatWindowNightSprite;
    Ref<Sprite> angledWindowDaySprite, angledWindowEveningSprite, angledWindowNightSprite;
    std::vector<Ref<SpriteRenderer>> flatWindowRenderers, angledWindowRenderers;
    Ref<SceneObject> naturalLight;
    Color shadowDayTint, shadowEveningTint, shadowNightTint;
    Ref<SpriteRenderer> shadowRenderer;
    Color lightDayTint, lightEveningTint, lightNightTint;
    Ref<SpriteRenderer> lightRenderer;

private:
    void OnActivated() override;

    void Show(Ref<Sprite> flatWindow, Ref<Sprite> angledWindow, Color shadow, Color light) const;
};

namespace Map::Doodads {

/// Keeps a mask in the shape of the animated picture beside it.
class AnimatedSpriteMask : public Component {
    void OnLateUpdate() override;
};

}  // namespace Map::Doodads
