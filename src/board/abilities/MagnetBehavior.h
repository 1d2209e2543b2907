#pragma once

#include "board/prediction/Dummiables.h"

namespace Battle::Pachinko::BallBehaviours {

/// Pulls the orb towards the pegs around it, for a time.
class MagnetBehavior : public Component, public IUpdateableBySimulation {
public:
    /// The seconds that a relic adds.
    static constexpr float MAGNET_FULL_STR_TIME = 4;
    static constexpr float MAGNET_WEAKENING_TIME = 8;

    static void Describe(Fields<MagnetBehavior>& fields);

    void Initialize(float addedFullStrengthTime, float addedWeakeningTime);
    void DoUpdate(PhysicsWorld& world) override;
    void Disable() override {}

    float defaultFullStrengthDuration = 0;
    float defaultFadingDuration = 0;
};

}  // namespace Battle::Pachinko::BallBehaviours
