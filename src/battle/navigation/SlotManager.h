#pragma once

#include "platform/scene/Component.h"

class Sprite;
class SpriteRenderer;

namespace Battle {

/// The look of one group of slots under the board: multipliers in battle, and afterwards where the group leads.
class SlotManager : public Component {
public:
    static void Describe(Fields<SlotManager>& fields);

    void ConfigureForBattle();
    /// The whole group leads to a room.
    void ConfigureForNavigation(Ref<Sprite> roomIcon, Color highlight, float delay, float duration);
    /// The inner slot leads to the middle group's room, the outer one nowhere. This look fades in without the delay.
    void ConfigureHalfNavigation(Color highlight, float delay, float duration);
    /// The group leads nowhere.
    void ConfigureDudNavigation();
    void ToggleMultiplierVisibility(bool show);

    Ref<SpriteRenderer> icon;
    Ref<SpriteRenderer> iconOne;
    Ref<SpriteRenderer> iconTwo;
    /// On the inner slot, and on the outer slot of a pair.
    Ref<SpriteRenderer> highlightHalf;
    Ref<SpriteRenderer> highlightFull;
    Ref<SceneObject> damageSpriteContainerHalf;
    Ref<SceneObject> damageSpriteContainerFull;

private:
    void ShowDamageMarks(bool half, bool full);
    void HideIcons();
};

}  // namespace Battle
