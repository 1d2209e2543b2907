#pragma once

#include "platform/scene/Component.h"

/// A bar that eases to each new length, and flashes white as it sets off.
class EasingBar : public Component {
public:
    /// From 0 for empty to 1 for full. A bar that is switched off ignores it.
    void UpdateSize(float percent);

protected:
    void OnActivated() override;
    /// Ends a flash, whose white would otherwise be taken for the bar's own colour next time.
    void OnDeactivated() override { FillColor() = _initialColour; }

    virtual Color& FillColor() = 0;
    virtual void Show(float percent) = 0;

    float _lerpTime = 0.5f;
    float _flashTime = 0.2f;

private:
    void OnUpdate() override;
    Routine Flash();

    float _targetValue = 1;
    float _currentValue = 1;
    float _valueMoveVel = 0;
    Color _initialColour;
    bool _hasColor = false;
};
