/*
 * Shows and hides a LineRenderer together with this component, and sets its width from the orb's
 * radius on each activation.
 */
#include "board/prediction/TrajectorySimulation.h"

#include "platform/render/LineRenderer.h"

void TrajectorySimulation::Describe(Fields<TrajectorySimulation>& fields) {
    fields.Add("sightLine", &TrajectorySimulation::sightLine).Add("radius", &TrajectorySimulation::radius);
}
REGISTER_TYPE(TrajectorySimulation);

// Also hides the line of a component that starts out disabled.
void TrajectorySimulation::OnCreated() { sightLine->SetEnabled(IsEnabled()); }

void TrajectorySimulation::OnActivated() {
    constexpr float SHARE_OF_THE_ORB = 0.6f;
    sightLine->SetEnabled(true);
    // A radius of 0.25 gives a width of 0.3.
    sightLine->startWidth = sightLine->endWidth = radius * 2 * SHARE_OF_THE_ORB;
}

void TrajectorySimulation::OnDeactivated() {
    // The line may already be gone when this runs.
    if (sightLine) sightLine->SetEnabled(false);
}
