#pragma once

#include "board/prediction/Dummiables.h"
#include "platform/scene/Layers.h"

namespace Battle::Pachinko::Obstacles {

/// Pulls the orbs in flight within some area, in the prediction too.
class ForceField : public Component, public IUpdateableBySimulation {
public:
    static void Describe(Fields<ForceField>& fields);

    void DoUpdate(PhysicsWorld& world) override;
    void Disable() override { Object().SetActive(false); }

    float gravityStrength = 10;

protected:
    /// Nearer than this share of the field's size there is no pull, which would grow without bound.
    static constexpr float DEAD_ZONE = 0.005f;

private:
    void OnCreated() override;
    void OnFixedUpdate() override;

    virtual std::vector<Ref<Collider>> FindOrbs(PhysicsWorld& world, LayerMask layers) const = 0;
    virtual Vec2 ForceAt(Vec2 position) const = 0;

    LayerMask _pachinkoBallLayer;
};

/// Pulls towards its centre, by the inverse square of the distance.
class PegboardBlackHole : public ForceField {
public:
    static void Describe(Fields<PegboardBlackHole>& fields);

    float gravityRange = 4;

private:
    std::vector<Ref<Collider>> FindOrbs(PhysicsWorld& world, LayerMask layers) const override;
    Vec2 ForceAt(Vec2 position) const override;
};

/// Sucks orbs straight down from the area above it and to its left.
class PegboardSlotInhale : public ForceField {
public:
    static void Describe(Fields<PegboardSlotInhale>& fields);

    Vec2 attractZoneSize{4, 5};

private:
    std::vector<Ref<Collider>> FindOrbs(PhysicsWorld& world, LayerMask layers) const override;
    Vec2 ForceAt(Vec2 position) const override;
};

}  // namespace Battle::Pachinko::Obstacles
