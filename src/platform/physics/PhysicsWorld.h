#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

class Simulation;

/// Where a ray first met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0, 0};
    float distance = 0;
};

/// The bodies and colliders that can meet. The loaded and the kept scene share the main world, which the frame steps; a
/// side scene has a world of its own, stepped by hand. Two worlds that look alike play alike, to the last bit.
class PhysicsWorld : public Entity {
public:
    static constexpr float GRAVITY = 9.81f;

    /// Listening takes the stepping of the main world over: the frame then raises this, after all fixed hooks, where it
    /// would have called `Step`.
    static inline Event<> OnStepDue;

    static PhysicsWorld& Main();
    static PhysicsWorld& Of(Ref<Scene> scene);
    /// By the setting `collisions`.
    static bool LayersMeet(int a, int b);

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// Advances by `Time::FIXED_STEP` and delivers the step's contact notices before it returns.
    void Step();

    // Queries test true shapes, include triggers, see every change at once, and list from left to right.

    std::vector<Ref<Collider>> InCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
    std::vector<Ref<Collider>> InArea(const Bounds& area, LayerMask layers = LayerMask::All());
    std::vector<Ref<Collider>> AtPoint(Vec2 point, LayerMask layers = LayerMask::All());
    /// A ray that starts inside a collider hits it at distance 0.
    std::optional<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers = LayerMask::All());

    // For the frame.

    static void StepMain();
    /// Sets each moving body's draw offset to where it lies between the last two steps.
    static void Interpolate();
    /// Delivers the notices of contacts that ended since the last step, while both sides can still be read.
    static void EndFrame();

private:
    friend class Simulation;

    std::unique_ptr<Simulation> _simulation;
};
