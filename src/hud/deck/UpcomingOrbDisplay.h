#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

class BattleController;
class Canvas;
class CanvasGroup;
class ObjectPoolerDict;
class Sprite;
class SpriteRenderer;
namespace Battle::Attacks {
class Attack;
}

namespace NubbinUI::OrbDisplay {

/// One orb's image in the deck column. It explains its orb under the pointer; once in the slot it mirrors the orb in
/// play, and a press on it asks for a discard.
class UpcomingOrbDisplay : public Component, public ColliderPointerListener {
public:
    static void Describe(Fields<UpcomingOrbDisplay>& fields);

    Ref<Battle::Attacks::Attack> attack() const { return _attack; }
    Ref<SceneObject> mainOrbLevelFrameMask() const { return _mainOrbLevelFrameMask; }
    /// In the world.
    float Height() const;

    void Initialize(Ref<SceneObject> orb, Ref<ObjectPoolerDict> orbInfoWidgetPool, Ref<Canvas> orbInfoCanvas);
    /// Brings the numbers of the orb's description up to date.
    void UpdateDetails();
    void StartTextCanvasFade();
    /// The image sets off for the slot.
    void PreSetActive();
    /// It has arrived.
    void SetActive();
    /// Shows how many shots a persistent orb has left.
    void UpdatePersistentOrb(int persistLevel);
    void DisableActiveTransform() { _blockTracking = true; }

    void OnColliderPointerStay() override;
    void OnColliderPointerExit() override { HideTooltip(); }
    void OnColliderPointerPress() override;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnUpdate() override;

    void CopyLook(const SceneObject& orb);
    void ShowLevelFrame();
    void UpdateAimTrackingTransform();
    void CopySpriteInPlay();
    void HandleCriticalHit();
    void DisableCollider();
    void ShowTooltip();
    void HideTooltip();

    Vec2 _widgetOffset{5, 0};
    Ref<SceneObject> _infoWidgetPrefab;
    Ref<CanvasGroup> _textCanvas;
    Ref<SpriteRenderer> _levelSpecificFrame;
    Ref<Sprite> _orbLevel2Sprite, _orbLevel3Sprite;
    Ref<SceneObject> _mainOrbLevelFrameMask;

    Ref<BattleController> _battleController;
    Ref<ObjectPoolerDict> _orbInfoWidgetPool;
    Ref<Canvas> _orbInfoCanvas;
    Ref<SpriteRenderer> _renderer;
    Ref<Battle::Attacks::Attack> _attack;
    /// The picture of the orb in play.
    Ref<SceneObject> _aimingShotTransform;
    Ref<SceneObject> _shownInfoWidget;
    float _mouseOverTime = 0;
    bool _isActiveOrb = false;
    bool _blockTracking = false;
};

}  // namespace NubbinUI::OrbDisplay
