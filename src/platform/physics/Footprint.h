#pragma once

#include <vector>

#include "platform/physics/Convex.h"

class b2Body;
class Body;
class Collider;
class Simulation;
struct Footprint;

/// What a world knows of one simulated body.
struct Mover {
    Simulation* simulation = nullptr;
    Body* body = nullptr;
    std::vector<Footprint*> footprints;

    /// Where the last step began, where it bounced, and where it ended.
    std::vector<Vec2> path;
    bool wasTeleported = false;
    /// A dynamic body in the solver; made afresh after any change from outside.
    b2Body* standIn = nullptr;
};

/// What a world knows of one active collider: where it lies and what it moves with.
struct Footprint {
    /// Orders by place and not by age, so that two worlds that look alike do everything in the same order.
    static bool ComesFirst(const Footprint* a, const Footprint* b) {
        const Vec2 centerA = a->bounds.Center();
        const Vec2 centerB = b->bounds.Center();
        if (centerA.x != centerB.x) return centerA.x < centerB.x;
        if (centerA.y != centerB.y) return centerA.y < centerB.y;
        return a->serial < b->serial;
    }

    bool IsPlaced() const { return node >= 0; }

    Simulation* simulation = nullptr;
    Collider* collider = nullptr;
    Mover* mover = nullptr;
    unsigned serial = 0;

    std::vector<Convex> pieces;  // in the world
    Bounds bounds;
    int layer = 0;
    bool isTrigger = false;

    /// The collider has changed since the above was taken.
    bool isStale = false;
    bool mustFindBody = true;
    bool isDormant = false;  // its body is not simulated
    /// Since triggers were last tested.
    bool hasMoved = false;
    int node = -1;  // in the index
    /// An obstacle in the solver, while a dynamic body is near.
    b2Body* standIn = nullptr;
};
