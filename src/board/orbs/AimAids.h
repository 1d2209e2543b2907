#pragma once

#include "platform/scene/Component.h"

class LineRenderer;

/// Shows a line of marks that run away from the orb while it aims.
class AimProjector : public Component {
public:
    static void Describe(Fields<AimProjector>& fields);

    /// Replaces the line that it drives.
    void Initialize(Ref<LineRenderer> renderer) { _renderer = renderer; }

    /// Seconds after which the scrolling starts over.
    float maxLerp = 1;

private:
    void OnFirstRun() override;
    void OnUpdate() override;

    Ref<SceneObject> _projectionIndicator;
    Ref<LineRenderer> _renderer;
};

/// Shows its sprite while the orb above it aims.
class UpdateCrosshair : public Component {
private:
    void OnUpdate() override;
};
