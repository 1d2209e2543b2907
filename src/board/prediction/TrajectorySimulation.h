#pragma once

#include "platform/scene/Component.h"

class LineRenderer;

/// Shows the orb's short sight line for as long as it is enabled.
class TrajectorySimulation : public Component {
public:
    static void Describe(Fields<TrajectorySimulation>& fields);

    Ref<LineRenderer> sightLine;
    /// The orb's, in the world.
    float radius = 0.25f;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
};
