/*
 * Offers the discard of the orb in hand by click or by the back action, and shows how many
 * discards are used. A request is only raised as an event from here; the count comes from
 * BattleController, and the display follows its events. Whether an orb can be discarded depends on
 * draw, arrival and shot: a draw clears _firedSinceDraw, the arrival in the slot makes the orb
 * active, and a shot ends that.
 */
#include "hud/deck/OrbDiscardButton.h"

#include "battle/flow/BattleController.h"
#include "board/orbs/PachinkoBall.h"
#include "common/InputAction.h"
#include "frontend/input/ControllerInputManager.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/text/Text.h"
#include "run/deck/DeckManager.h"

namespace UI::OrbDisplay {

void OrbDiscardButton::Describe(Fields<OrbDiscardButton>& fields) {
    fields.Add("gamepadPrompt", &OrbDiscardButton::gamepadPrompt);
}
REGISTER_TYPE(OrbDiscardButton);

void OrbDiscardButton::OnCreated() {
    _battleController = Scenes::Find<BattleController>();
    _anim = Get<Animator>();
    _text = GetInChildren<Text>();
}

void OrbDiscardButton::OnActivated() {
    Listen(BattleController::OnAttackStarted, &OrbDiscardButton::UpdateDiscardCount);
    Listen(BattleController::OnReloadStarted, &OrbDiscardButton::UpdateDiscardCount);
    Listen(BattleController::OnOrbDiscarded, &OrbDiscardButton::OrbDiscarded);
    Listen(ControllerInputManager::OnInputTypeChanged, &OrbDiscardButton::InputTypeChanged);
    Listen(DeckManager::onBallUsed, [this] { _firedSinceDraw = false; });
    Listen(DeckInfoManager::onActiveOrbScaleCompleted, &OrbDiscardButton::ActiveOrbReady);
    Listen(PachinkoBall::OnShotFired, &OrbDiscardButton::ShotFired);
}

void OrbDiscardButton::OnFirstRun() {
    UpdateDiscardCount();
    ShowPrompt();
}

void OrbDiscardButton::OnUpdate() {
    const bool askedByAction =
        ControllerInputManager::primaryInputType != InputType::Touch && Input::WasPressed(InputAction::Back);
    // An open blocking window keeps the back action from discarding as well.
    if (askedByAction && !NubbinUI::GameBlockingWindow::windowOpen()) RequestDiscard();

    // Compared each frame, since the counts behind CanDiscard belong to the battle and can change
    // without a call here.
    if (CanDiscard() != _cachedCanDiscard) ShowPrompt();
}

void OrbDiscardButton::RequestDiscard() {
    if (!PauseMenu::Paused) OnOrbDiscardButtonClicked();
}

bool OrbDiscardButton::CanDiscard() const {
    // With a maximum of 2, a discard is possible at 0 or 1 used, and no longer at 2.
    return _orbActive && _battleController->NumShotsDiscarded < _battleController->MaxDiscardedShots();
}

void OrbDiscardButton::OnColliderPointerEnter() {
    _hovering = true;
    ShowHovering();
}

void OrbDiscardButton::OnColliderPointerExit() {
    _hovering = false;
    ShowHovering();
}

void OrbDiscardButton::UpdateDiscardCount() {
    _text->SetText(fmt::format("{}/{}", _battleController->NumShotsDiscarded, _battleController->MaxDiscardedShots()));
}

// _hovering keeps the bare pointer state, so the highlight can be worked out again when the orb or
// the count changes under a resting pointer.
void OrbDiscardButton::ShowHovering() { _anim->SetBool("Hovering", _hovering && CanDiscard()); }

void OrbDiscardButton::ShowPrompt() {
    _cachedCanDiscard = CanDiscard();
    _anim->SetBool("Available", _cachedCanDiscard);
    if (gamepadPrompt) gamepadPrompt->SetActive(_cachedCanDiscard);
}

void OrbDiscardButton::OrbDiscarded() {
    _anim->Trigger("OrbDiscarded");
    UpdateDiscardCount();
    ShowHovering();
}

void OrbDiscardButton::ActiveOrbReady() {
    // A shot can come before the image reaches the slot. The orb is then already gone, and the
    // late arrival must not make it active again.
    _orbActive = !_firedSinceDraw;
    ShowHovering();
    // Raised whenever an orb's arrival completes, also after a plain draw without a discard.
    OnDiscardFinished();
}

void OrbDiscardButton::ShotFired() {
    _orbActive = false;
    _firedSinceDraw = true;
}

void OrbDiscardButton::InputTypeChanged() {
    if (!ControllerInputManager::IsPointerBased()) ShowPrompt();
}

}  // namespace UI::OrbDisplay
