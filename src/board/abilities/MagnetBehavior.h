#pragma once

#include <array>

#include "board/abilities/OrbAbility.h"
#include "board/prediction/Dummiables.h"
#include "platform/scene/Layers.h"

namespace Battle::Pachinko::BallBehaviours {

/// Pulls the orb towards the pegs around it, for a time.
class MagnetBehavior : public OrbAbility, public IUpdateableBySimulation {
public:
    /// The seconds that a relic adds.
    static constexpr float MAGNET_FULL_STR_TIME = 4;
    static constexpr float MAGNET_WEAKENING_TIME = 8;

    static void Describe(Fields<MagnetBehavior>& fields);

    void Initialize(float addedFullStrengthTime, float addedWeakeningTime);
    void DoUpdate(PhysicsWorld& world) override;
    void Disable() override {}
    /// Puts the prediction's dummy back as the orb is when fired, before any search.
    void RestartMagnetForSimulation() { _nearbyPegs = {}; }

    float defaultFullStrengthDuration = 0;
    float defaultFadingDuration = 0;

private:
    static constexpr float MAGNET_DISTANCE = 2.5f;
    /// As a share of the distance; a nearer peg would pull without bound.
    static constexpr float MAGNET_MIN_FORCE_THRESHOLD = 0.05f;
    static constexpr std::size_t MAX_NEARBY_PEGS = 30;

    void OnLoaded() override;
    void OnActivated() override;
    void OnFixedUpdate() override;

    void DoMagnetAttraction(PhysicsWorld& world);
    /// From 1 down to 0.
    float Strength() const;
    Vec2 PullOf(Peg& peg) const;

    /// A search overwrites only as many entries as it finds, so pegs left behind may go on pulling.
    std::array<Ref<Collider>, MAX_NEARBY_PEGS> _nearbyPegs;
    LayerMask _pegLayers;
    float _fullStrTime = 0;
    float _weakeningTime = 0;
};

}  // namespace Battle::Pachinko::BallBehaviours
