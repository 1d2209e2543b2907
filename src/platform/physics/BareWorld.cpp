/*
 * Runs a plain b2World with still circles and one that is thrown. AddFalling must come before
 * Throw, which works on the body made there, and Step then applies the force of the throw.
 */
#include "platform/physics/BareWorld.h"

#include <box2d/box2d.h>

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Solver.h"

struct BareWorld::World {
    b2World world{{0, -PhysicsWorld::GRAVITY}};
    b2Body* falling = nullptr;
};

BareWorld::BareWorld() : _world(std::make_unique<World>()) {}

BareWorld::~BareWorld() = default;

void BareWorld::AddStill(Vec2 position, float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2BodyDef place;
    place.position = {position.x, position.y};
    _world->world.CreateBody(&place)->CreateFixture(&circle, 0);
}

void BareWorld::AddFalling(float radius, float gravityScale) {
    b2CircleShape circle;
    circle.m_radius = radius;
    b2BodyDef falling;
    falling.type = b2_dynamicBody;
    falling.gravityScale = gravityScale;
    _world->falling = _world->world.CreateBody(&falling);
    // Density is mass over area: a radius of 0.5 has an area of 0.785 and gets 1.273, which makes
    // the mass 1.
    _world->falling->CreateFixture(&circle, 1 / (Math::PI * radius * radius));
}

void BareWorld::Throw(Vec2 from, Vec2 force) {
    b2Body& falling = *_world->falling;
    falling.SetTransform({from.x, from.y}, 0);
    // SetTransform keeps the velocity, so that of the last throw is cleared here. The true below
    // wakes a body that has fallen asleep.
    falling.SetLinearVelocity({0, 0});
    falling.ApplyForceToCenter({force.x, force.y}, true);
}

void BareWorld::Step() {
    _world->world.Step(Time::FIXED_STEP, Solver::VELOCITY_ITERATIONS, Solver::POSITION_ITERATIONS);
}
