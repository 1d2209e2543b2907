#include "hud/deck/UpcomingOrbDisplay.h"

#include "battle/attacks/Attack.h"
#include "battle/flow/BattleController.h"
#include "board/abilities/ChangeSpriteOnCrit.h"
#include "board/orbs/PachinkoBall.h"
#include "common/ObjectPoolerDict.h"
#include "hud/deck/OrbDiscardButton.h"
#include "hud/tooltips/OrbInfoWidget.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "run/health/PlayerHealthController.h"

namespace NubbinUI::OrbDisplay {

using Battle::Pachinko::BallBehaviours::ChangeSpriteOnCrit;

namespace {

constexpr float HOVER_MOUSE_TIME = 0.2f;

}  // namespace

void UpcomingOrbDisplay::Describe(Fields<UpcomingOrbDisplay>& fields) {
    fields.Add("_widgetOffset", &UpcomingOrbDisplay::_widgetOffset)
        .Add("_infoWidgetPrefab", &UpcomingOrbDisplay::_infoWidgetPrefab)
        .Add("_textCanvas", &UpcomingOrbDisplay::_textCanvas)
        .Add("_levelSpecificFrame", &UpcomingOrbDisplay::_levelSpecificFrame)
        .Add("_orbLevel2Sprite", &UpcomingOrbDisplay::_orbLevel2Sprite)
        .Add("_orbLevel3Sprite", &UpcomingOrbDisplay::_orbLevel3Sprite)
        .Add("_mainOrbLevelFrameMask", &UpcomingOrbDisplay::_mainOrbLevelFrameMask);
}
REGISTER_TYPE(UpcomingOrbDisplay);

void UpcomingOrbDisplay::OnCreated() {
    _battleController = Scenes::Find<BattleController>();
    _renderer = Get<SpriteRenderer>();
}

void UpcomingOrbDisplay::OnActivated() {
    Listen(BattleController::onCriticalHitActivated, &UpcomingOrbDisplay::HandleCriticalHit);
    Listen(BattleController::OnBallCreationComplete, &UpcomingOrbDisplay::UpdateAimTrackingTransform);
    Listen(Battle::PlayerHealthController::OnHealthDepleted, &UpcomingOrbDisplay::DisableCollider);
    Listen(PachinkoBall::OnShotFired, &UpcomingOrbDisplay::DisableActiveTransform);
}

void UpcomingOrbDisplay::OnUpdate() {
    if (_isActiveOrb && !_blockTracking && _aimingShotTransform) Object().SetRotation(_aimingShotTransform->Rotation());
    // The count of shots stays upright, in its corner.
    if (_isActiveOrb) _textCanvas->Object().SetRotation(0);
}

float UpcomingOrbDisplay::Height() const { return _renderer->WorldBounds().Size().y; }

void UpcomingOrbDisplay::Initialize(Ref<SceneObject> orb, Ref<ObjectPoolerDict> orbInfoWidgetPool,
                                    Ref<Canvas> orbInfoCanvas) {
    _orbInfoWidgetPool = orbInfoWidgetPool;
    _orbInfoCanvas = orbInfoCanvas;
    CopyLook(*orb);

    _attack = orb->Get<Battle::Attacks::Attack>();
    if (!_attack) return;
    ShowLevelFrame();
    _attack->UpdateBattleParameters();
}

void UpcomingOrbDisplay::CopyLook(const SceneObject& orb) {
    const Ref<SpriteRenderer> picture = orb.GetInChildren<SpriteRenderer>();
    _renderer->sprite = picture->sprite;
    _renderer->color = picture->color;

    const float scale = picture->Object().LocalScale().x;
    Object().SetLocalScale(Object().LocalScale() * scale);
    const Ref<CircleCollider> target = Get<CircleCollider>();
    target->SetRadius(target->Radius() / scale);

    if (const auto original = orb.GetInChildren<Animator>(); original && original->IsEnabled()) {
        const Ref<Animator> animator = Get<Animator>();
        animator->SetAnimations(original->Animations());
        animator->speed = 0;
    }
}

void UpcomingOrbDisplay::ShowLevelFrame() {
    if (_attack->Level == 2) _levelSpecificFrame->sprite = _orbLevel2Sprite;
    if (_attack->Level == 3) _levelSpecificFrame->sprite = _orbLevel3Sprite;
}

void UpcomingOrbDisplay::UpdateDetails() {
    if (!_attack) return;
    _attack->UpdateBoardDetails();
    _attack->UpdateBattleParameters();
}

void UpcomingOrbDisplay::StartTextCanvasFade() { _textCanvas->alpha = 0; }

void UpcomingOrbDisplay::PreSetActive() {
    UpdateAimTrackingTransform();
    const auto change = _attack ? _attack->Get<ChangeSpriteOnCrit>() : nullptr;
    if (change && change->startsDull) CopySpriteInPlay();
}

void UpcomingOrbDisplay::SetActive() {
    _isActiveOrb = true;
    CopySpriteInPlay();
    UpdatePersistentOrb(BattleController::currentBallPersistLevel);
}

void UpcomingOrbDisplay::UpdatePersistentOrb(int persistLevel) {
    _blockTracking = false;
    _textCanvas->alpha = persistLevel < 0 ? 0 : 1;
    if (persistLevel < 0) return;

    _textCanvas->Object().SetActive(true);
    const int shotsLeft = persistLevel + 2;  // counting the coming one
    _textCanvas->GetInChildren<Text>()->SetText(fmt::format("x {}", shotsLeft));
}

void UpcomingOrbDisplay::UpdateAimTrackingTransform() {
    const auto orb = _battleController ? _battleController->activePachinkoBall() : nullptr;
    _aimingShotTransform = orb ? orb->FindChild("Sprite") : nullptr;
}

/// The battle may have ended since the draw, and taken the orb with it.
void UpcomingOrbDisplay::CopySpriteInPlay() {
    if (_aimingShotTransform) _renderer->sprite = _aimingShotTransform->Get<SpriteRenderer>()->sprite;
}

void UpcomingOrbDisplay::HandleCriticalHit() {
    const auto change = _isActiveOrb && _attack ? _attack->Get<ChangeSpriteOnCrit>() : nullptr;
    if (!change) return;
    _renderer->sprite = change->startsDull ? _attack->GetInChildren<SpriteRenderer>()->sprite : change->dullSprite;
}

void UpcomingOrbDisplay::DisableCollider() { Get<CircleCollider>()->SetEnabled(false); }

void UpcomingOrbDisplay::OnColliderPointerStay() {
    if (_shownInfoWidget || !_attack) return;
    _mouseOverTime += Time::Delta();
    if (_mouseOverTime >= HOVER_MOUSE_TIME) ShowTooltip();
}

void UpcomingOrbDisplay::OnColliderPointerPress() {
    if (_isActiveOrb) UI::OrbDisplay::OrbDiscardButton::RequestDiscard();
}

void UpcomingOrbDisplay::ShowTooltip() {
    UpdateDetails();
    _shownInfoWidget = _orbInfoWidgetPool->InstantiateObject(_infoWidgetPrefab);
    _shownInfoWidget->SetParent(_orbInfoCanvas->Object(), Keep::LOCAL);
    _shownInfoWidget->SetActive(true);

    const Ref<OrbInfoWidget> widget = _shownInfoWidget->Get<OrbInfoWidget>();
    widget->Initialize(_attack);
    widget->MoveToPosition(Object().Position(), _widgetOffset);
}

void UpcomingOrbDisplay::HideTooltip() {
    _mouseOverTime = 0;
    if (_shownInfoWidget) std::exchange(_shownInfoWidget, nullptr)->SetActive(false);
}

}  // namespace NubbinUI::OrbDisplay
