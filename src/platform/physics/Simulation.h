#pragma once

#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Solver.h"
#include "platform/physics/Touches.h"

/// The inside of a `PhysicsWorld`. Colliders and bodies report their changes, which are taken in just before the next
/// step or query, so that what stands still is never looked at.
class Simulation {
public:
    static Simulation& Of(const SceneObject& object);
    /// The layers that meet this one, as bits.
    static std::uint32_t PartnersOf(int layer);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Footprint& footprint);

    void Add(Body& body);
    void Remove(Body& body);
    void NoteMoved(Mover& mover);
    /// Has every collider on and below the object look for its body again.
    static void Reassign(const SceneObject& object);

    void Step();
    void Interpolate(float fraction);
    void EndFrame();

    /// What has bounds that touch the area, in the order of `Footprint::ComesFirst`.
    std::vector<Footprint*> Near(const Bounds& area, std::uint32_t layers);

private:
    /// A trigger contact that begins in this step, and how far into the step.
    struct Entry {
        float time;
        Footprint* a;
        Footprint* b;
    };

    void Settle();
    void Retrace(Footprint& footprint);
    void AssignMover(Footprint& footprint, Mover* mover);
    void Withdraw(Footprint& footprint);
    void ForgetStandIns(Footprint& footprint);

    void Solve();
    void GatherObstacles(const Mover& mover);
    void Carry(Mover& mover);
    void TestTriggers();
    void FindEntries(Footprint& footprint, std::vector<Entry>& entries);

    ColliderIndex _index;
    Touches _touches;
    Solver _solver{_touches};
    std::vector<Mover*> _movers;
    std::vector<Ref<Collider>> _stale;
    std::vector<Ref<Collider>> _moved;
    unsigned _nextSerial = 0;
    bool _hasTeleports = false;
    /// The present changes of place are the step's own.
    bool _isCarrying = false;

    // Kept between calls to spare allocations.
    std::vector<Footprint*> _found;
    std::vector<Footprint*> _obstacles;
    std::vector<Convex> _traced;
};
