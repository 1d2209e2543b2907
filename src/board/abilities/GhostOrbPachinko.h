#pragma once

#include <optional>

#include "board/abilities/PierceBehavior.h"
#include "board/prediction/Dummiables.h"

/// Passes through pegs while it rises, and bounces off them while it falls.
class GhostOrbPachinko : public PierceBehavior, public IUpdateableBySimulation {
public:
    static void Describe(Fields<GhostOrbPachinko>& fields);

    void RestartPierceForSimulation() override;
    void DoUpdate(PhysicsWorld&) override { FollowVelocity(); }
    void Disable() override {}

private:
    void OnActivated() override;
    /// Before every step, as in the prediction, so that the aim line holds at any game speed.
    void OnFixedUpdate() override { FollowVelocity(); }
    int GetStartingLayer() const override { return PACHINKO_COLLISION_LAYER; }
    void HandleCriticalHit() override {}

    void FollowVelocity();
    void SetOnAscent(bool onAscent);

    bool _onAscent = false;
    /// Declared, so that a copy made while the orb is faint knows its full colour.
    std::optional<Color> _regularColour;
};
