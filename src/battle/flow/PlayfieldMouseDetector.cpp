/*
 * Passes presses, drags and releases over the board on as static events, unless the window lacks
 * focus or a discard is under way. A discard raises a block that ends with the discard button's
 * notice or, failing that, by the timer in OnUpdate. When the player's health runs out the
 * detector switches its own object off.
 */
#include "battle/flow/PlayfieldMouseDetector.h"

#include "battle/flow/BattleController.h"
#include "hud/deck/OrbDiscardButton.h"
#include "platform/content/Fields.h"
#include "run/health/PlayerHealthController.h"

namespace Battle {

namespace {
/// Ends a block whose notice never came.
constexpr float LONGEST_DISCARD_BLOCK = 1.5f;
}  // namespace

REGISTER_TYPE(PlayfieldMouseDetector);

void PlayfieldMouseDetector::OnActivated() {
    _isInFocus = Application::HasFocus();
    OnPlayfieldMouseDetectorToggled();
    Listen(Application::OnFocusChanged, [this](bool hasFocus) { Run(TakeFocusAtEndOfFrame(hasFocus)); });
    Listen(PlayerHealthController::OnHealthDepleted, &PlayfieldMouseDetector::DisableSelf);
    Listen(BattleController::OnOrbDiscarded, &PlayfieldMouseDetector::StartDiscardBlock);
    Listen(UI::OrbDisplay::OrbDiscardButton::OnDiscardFinished, &PlayfieldMouseDetector::EndDiscardBlock);
}

// The same event marks both activation and deactivation and carries no state, so a listener has to
// find out for itself which one happened.
void PlayfieldMouseDetector::OnDeactivated() { OnPlayfieldMouseDetectorToggled(); }

void PlayfieldMouseDetector::OnUpdate() {
    if (!_discardBlock) return;
    if (_discardBlockTimer < LONGEST_DISCARD_BLOCK) {
        _discardBlockTimer += Time::Delta();
    } else {
        _discardBlock = false;
        _discardBlockTimer = 0;
    }
}

void PlayfieldMouseDetector::Relay(const Event<>& event) const {
    // Input that arrives while blocked is dropped, not queued. A release can therefore go missing
    // after its press was passed on.
    if (_isInFocus && !_discardBlock) event();
}

/// The click that brings the window to the front must not fire the orb.
Routine PlayfieldMouseDetector::TakeFocusAtEndOfFrame(bool hasFocus) {
    co_await EndOfFrame();
    _isInFocus = hasFocus;
}

}  // namespace Battle
