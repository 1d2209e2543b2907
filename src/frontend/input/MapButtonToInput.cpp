/*
 * Turns an input action into a click on the button of the same object. With an axis flag set, a
 * push clicks at once and _waitForZero holds back further clicks until the axis rests. Without
 * one, the press only sets _heardPress and the release clicks. Both ways ask IsListening first.
 */
#include "frontend/input/MapButtonToInput.h"

#include "frontend/input/Selection.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "hud/pause/PauseMenu.h"
#include "hud/widgets/UIControlsSelf.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace NubbinUI::ControllerSupport {
namespace {

constexpr float AXIS_AT_REST = 0.01f;

}  // namespace

void MapButtonToInput::Describe(Fields<MapButtonToInput>& fields) {
    using Self = MapButtonToInput;
    fields.Add("_inputAction", &Self::_inputAction)
        .Add("_isAxisNegative", &Self::_isAxisNegative)
        .Add("_isAxisPositive", &Self::_isAxisPositive)
        .Add("_isBlockingWindow", &Self::_isBlockingWindow)
        .Method("Submit", &Self::Submit);
}
REGISTER_TYPE(MapButtonToInput);

void MapButtonToInput::OnActivated() {
    // A press from before a deactivation must not be completed by a release after it.
    _heardPress = false;
    Listen(UIControlsSelf::OnClosePressed, &MapButtonToInput::SelectControl);
}

void MapButtonToInput::OnUpdate() {
    if (_waitForZero) {
        _waitForZero = std::abs(Input::Axis(_inputAction)) >= AXIS_AT_REST;
    } else if (_isAxisNegative || _isAxisPositive) {
        // A push that meets a button that is not listening does not set the latch, so an axis
        // still held when the button listens again clicks then.
        _waitForZero = IsAxisPushed() && IsListening();
        if (_waitForZero) Submit();
    } else if (Input::WasPressed(_inputAction)) {
        // The button has to listen at both ends: a press made while it was blocked does not click
        // on release, even if the block has ended by then.
        _heardPress = IsListening();
    } else if (Input::WasReleased(_inputAction) && std::exchange(_heardPress, false) && IsListening()) {
        Submit();
    }
}

bool MapButtonToInput::IsListening() const {
    if (PauseMenu::Paused || PauseMenu::WasPausedAtStartOfFrame) return false;
    return (_isBlockingWindow || !GameBlockingWindow::wasOpenThisFrame()) && Get<Button>()->IsEnabled();
}

bool MapButtonToInput::IsAxisPushed() const {
    const float axis = Input::Axis(_inputAction);
    return (_isAxisNegative && axis < -AXIS_AT_REST) || (_isAxisPositive && axis > AXIS_AT_REST);
}

void MapButtonToInput::Submit() { Get<Button>()->onClick(); }

void MapButtonToInput::SelectControl() {
    // A button that only its key reaches would keep the selection from everything else.
    if (Object().IsActive() && Get<Button>()->navigation.mode != Navigation::Mode::NONE) Selection::Set(Object());
}

}  // namespace NubbinUI::ControllerSupport
