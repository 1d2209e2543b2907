#pragma once

#include "hud/tooltips/OrbCard.h"

class RectTransform;

namespace NubbinUI::OrbDisplay {

/// The box that explains an orb beside the deck column, on the shot scroll and on offers. Its numbers follow the
/// battle.
class OrbInfoWidget : public OrbCard {
public:
    static void Describe(Fields<OrbInfoWidget>& fields);

    void Initialize(Ref<Battle::Attacks::Attack> attack) { ShowOrb(attack); }
    void InitializeLocked(Ref<Battle::Attacks::Attack> attack) { ShowLockedOrb(*attack); }

    /// Stands beside a point of the world, on the other side of it where it would leave the view.
    void MoveToPosition(Vec3 targetPos, Vec2 offset);
    void MoveToPositionScreenSpace(const RectTransform& icon, Vec2 anchorPoint);

private:
    void OnActivated() override;
    void RiseAbove(float floor);
};

}  // namespace NubbinUI::OrbDisplay
