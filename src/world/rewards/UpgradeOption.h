#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class Animator;
class Image;
class ObjectPoolerDict;
class Sprite;
namespace Battle::Attacks {
class Attack;
}

namespace NubbinUI::PostBattle {

/// A button that offers something. It shows its orb, if it has one, and reports its clicks to every open screen; each
/// picks out the types that concern it.
class UpgradeOption : public Component, public HoverListener, public SelectionListener {
public:
    enum class UpgradeType {
        HEALTH_HEAL = 0,
        RANDOM_ORB = 1,
        INSPECT_ORB_FOR_UPGRADE = 2,
        UPGRADE_CONFIRMED = 3,
        INSPECT_NEW_ORB = 4,
        NEW_ORB_CONFIRMED = 5,
        ACCEPT_RELIC = 6,
        SKIP = 7,
        REMOVE_ORB_CONFIRMED = 8,
        DUPLICATE_ORB_CONFIRMED = 9,
        INSPECT_RELIC = 10,
    };

    /// Seconds of hovering before the orb explains itself.
    static constexpr float HOVER_MOUSE_TIME = 0.3f;

    /// The type, the button's object, and its orb or none.
    static inline Event<UpgradeType, Ref<SceneObject>, Ref<SceneObject>> OnUpgradeOptionClicked;

    static void Describe(Fields<UpgradeOption>& fields);

    Ref<SceneObject> SpecifiedOrb() const { return _specifiedOrb; }
    void SetSpecifiedOrb(Ref<SceneObject> orb);
    Ref<Battle::Attacks::Attack> attack() const;

    void OnClick();
    void ShowTooltipNew(bool followMouse);
    /// Explains the orb in a box of the button's own, in place of the shared tooltip.
    void ShowTooltip();
    void HideTooltip();

    void OnPointerEnter() override;
    void OnPointerExit() override { StopHovering(); }
    void OnSelect() override;
    void OnDeselect() override { StopHovering(); }

    UpgradeType upgradeType = UpgradeType::HEALTH_HEAL;
    Ref<Image> orbDisplayImage;
    Ref<Animator> orbDisplayAnimator;
    /// The level badge; its authored picture is that of level 1.
    Ref<Image> levelTextHolder;

private:
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDeactivated() override;

    void ShowOrbAnimation();
    void ShowOrbPicture();
    Routine ResetSpriteAfterRemovingAnimator(Ref<Sprite> sprite);
    void ShowLevelBadge();
    void StopHovering();

    Vec3 _widgetOffset{1, 1, 0};
    Ref<SceneObject> _infoWidgetPrefab;
    bool _canCreateAnimator = false;
    Ref<Sprite> _orbLevel1Sprite, _orbLevel2Sprite, _orbLevel3Sprite;

    Ref<SceneObject> _specifiedOrb;
    bool _isHovered = false;
    bool _followMouse = false;
    bool _isTooltipDisplaying = false;
    float _hoverTime = 0;
    Ref<ObjectPoolerDict> _orbInfoWidgetPool;
    Ref<SceneObject> _infoWidget;
};

}  // namespace NubbinUI::PostBattle
