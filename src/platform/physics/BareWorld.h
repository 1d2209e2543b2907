#pragma once

#include <memory>

#include "platform/core/Math.h"

/// Box2D on its own, with none of our index in front of it: the yardstick for what our physics costs. It holds still
/// circles and one falling circle of unit mass, and steps as the game's worlds do.
class BareWorld {
public:
    BareWorld();
    ~BareWorld();
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    void AddStill(Vec2 position, float radius);
    /// Makes the falling circle; there is one at the most.
    void AddFalling(float radius, float gravityScale);
    /// Puts the falling circle at rest at that point, and pushes it for the next step.
    void Throw(Vec2 from, Vec2 force);
    void Step();

private:
    struct World;
    std::unique_ptr<World> _world;
};
