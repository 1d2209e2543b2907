#pragma once

#include <vector>

#include "platform/physics/Convex.h"

class Body;
class Collider;
class b2Body;

/// What a world knows of one switched-on collider: where it lies and what it moves with.
struct Footprint {
    /// Orders by place and not by age, so that two worlds that look alike do everything in the same order.
    static bool ComesFirst(const Footprint* a, const Footprint* b) {
        const Vec2 centerA = a->bounds.Center();
        const Vec2 centerB = b->bounds.Center();
        if (centerA.x != centerB.x) return centerA.x < centerB.x;
        if (centerA.y != centerB.y) return centerA.y < centerB.y;
        return a->serial < b->serial;
    }

    Collider* collider = nullptr;
    Body* body = nullptr;
    int serial = 0;

    std::vector<Convex> pieces;  // in world space
    Extent bounds;
    int layer = 0;
    bool isTrigger = false;

    bool isStale = false;       // the collider has changed since the above was taken
    bool hasMoved = false;      // since triggers were last tested
    int node = -1;              // in the index, or -1
    b2Body* standIn = nullptr;  // in the solver, while a dynamic body is near
};
