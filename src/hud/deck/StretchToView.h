#pragma once

#include "platform/scene/Component.h"

/// Keeps a canvas in the world as wide as the camera's view, so that what is anchored on it can use a wide screen.
class StretchToView : public Component {
    void OnActivated() override { Stretch(); }
    void OnLateUpdate() override { Stretch(); }
    void Stretch();
};
