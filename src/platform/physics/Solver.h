#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/Footprint.h"

class Touches;

/// Moves dynamic bodies through Box2D. It holds only those bodies and the obstacles within their reach, admitted in an
/// order that depends on place alone. So a still board costs nothing, and a shot does not depend on the board's
/// history.
class Solver final : private b2ContactFilter, private b2ContactListener {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    explicit Solver(Touches& touches);

    /// `obstacles` are in the order of `Footprint::ComesFirst`. Forces are given by `Push` beforehand.
    void Step(const std::vector<Footprint*>& obstacles);
    /// Hands the body's present settings to its stand-in, and makes that if needed.
    void Push(Mover& mover, Vec2 force, float torque);
    /// Takes out the obstacles that are not in the list.
    void KeepOnly(const std::vector<Footprint*>& obstacles);

    void Forget(Mover& mover);
    void Forget(Footprint& obstacle);

private:
    b2Body* MakeStandIn(b2BodyType type, Vec2 position);
    void Admit(Footprint& obstacle);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    Touches& _touches;
    b2World _world;
    std::vector<Footprint*> _admitted;
};
