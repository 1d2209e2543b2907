#pragma once

#include "hud/deck/RollingScroll.h"

namespace NubbinUI::OrbDisplay {

class OrbInfoWidget;
class UpcomingOrbDisplay;

/// The scroll that tells what the orb in hand does.
class ShotDetailsWidget : public RollingScroll {
public:
    static void Describe(Fields<ShotDetailsWidget>& fields);

private:
    void OnActivated() override;
    void OnFirstRun() override { SnapShut(); }

    void UpdateDetails(Ref<UpcomingOrbDisplay> display);
    void UpdateDetailsWithoutAnim();
    void HideDetails() { RollUpScroll(); }
    void AttackEnded(int persistLevel);

    Ref<OrbInfoWidget> _orbInfoWidget;
    Ref<UpcomingOrbDisplay> prevOrbData;
};

}  // namespace NubbinUI::OrbDisplay
