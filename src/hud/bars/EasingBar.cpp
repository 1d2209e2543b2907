/*
 * Eases the shown length towards the target each frame, and flashes the fill white before
 * restoring the colour recorded on activation.
 */
#include "hud/bars/EasingBar.h"

void EasingBar::UpdateSize(float percent) {
    if (!Object().IsActive()) return;
    _targetValue = percent;
    // Until OnActivated has recorded a colour, a flash would have none to restore.
    if (_hasColor) Run(Flash());
}

void EasingBar::OnActivated() {
    _initialColour = FillColor();
    _hasColor = true;
}

void EasingBar::OnUpdate() {
    if (_currentValue == _targetValue) return;
    _currentValue = Math::SmoothDamp(_currentValue, _targetValue, _valueMoveVel, _lerpTime, Time::Delta());
    Show(_currentValue);
}

Routine EasingBar::Flash() {
    FillColor() = Color::WHITE;
    co_await Seconds(_flashTime);
    FillColor() = _initialColour;
}
