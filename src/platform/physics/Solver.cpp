#include "platform/physics/Solver.h"

#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Touches.h"

namespace {

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

Footprint& FootprintOf(b2Fixture* fixture) { return *reinterpret_cast<Footprint*>(fixture->GetUserData().pointer); }
bool IsDynamic(const b2Fixture* fixture) { return fixture->GetBody()->GetType() == b2_dynamicBody; }

/// Filled in directly: the shape's own setter aborts on slivers, which a tweened scale passes through.
b2PolygonShape ToPolygon(const Convex& piece, Vec2 origin) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    polygon.m_centroid = ToSolver(piece.GetBounds().Center() - origin);
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 along = Math::Unit(piece.points[(i + 1) % piece.count] - piece.points[i]);
        polygon.m_vertices[i] = ToSolver(piece.points[i] - origin);
        // For a counter-clockwise outline this points outwards: the bottom edge runs along (1, 0)
        // and gets (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
    }
    return polygon;
}

void AddFixtures(b2Body& standIn, Footprint& footprint) {
    const Vec2 origin = FromSolver(standIn.GetPosition());
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&footprint);
        standIn.CreateFixture(&fixture);
    };
    for (const Convex& piece : footprint.pieces) {
        if (!piece.HasArea()) continue;
        if (piece.IsCircle()) {
            b2CircleShape circle;
            circle.m_p = ToSolver(piece.points[0] - origin);
            circle.m_radius = piece.radius;
            add(circle);
        } else {
            add(ToPolygon(piece, origin));
        }
    }
}

// Unless the body sets its own, this is the inertia of a solid disc as wide as the largest
// collider: mass 2 and a longest side of 3 give 2 * 1.5 * 1.5 / 2 = 2.25.
float InertiaOf(const Mover& mover) {
    constexpr float SMALLEST_RADIUS = 0.1f;
    if (mover.body->inertia > 0) return mover.body->inertia;
    float radius = SMALLEST_RADIUS;
    for (const Footprint* footprint : mover.footprints) {
        const Vec2 size = footprint->bounds.Size();
        radius = std::max(radius, std::max(size.x, size.y) / 2);
    }
    return mover.body->mass * radius * radius / 2;
}

float FrictionOf(const Footprint& footprint) {
    const auto material = footprint.collider->GetMaterial();
    return material ? material->friction : PhysicsMaterial::DEFAULT_FRICTION;
}

float BouncinessOf(const Footprint& footprint) {
    const auto material = footprint.collider->GetMaterial();
    return material ? material->bounciness : 0;
}

/// Within a step, a body is at the place of a bounce while that contact is being prepared.
void NoteWaypoint(b2Fixture* fixture) {
    if (!IsDynamic(fixture)) return;
    std::vector<Vec2>& path = FootprintOf(fixture).mover->path;
    const Vec2 position = FromSolver(fixture->GetBody()->GetPosition());
    if (path.back() != position) path.push_back(position);
}

}  // namespace

Solver::Solver(Touches& touches) : _touches(touches), _world({0, -PhysicsWorld::GRAVITY}) {
    _world.SetAllowSleeping(false);
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
}

void Solver::Step(const std::vector<Footprint*>& obstacles) {
    for (Footprint* obstacle : obstacles) {
        if (!obstacle->standIn) Admit(*obstacle);
    }
    if (_world.GetBodyCount() > 0) _world.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

void Solver::Push(Mover& mover, Vec2 force, float torque) {
    const Body& body = *mover.body;
    if (!mover.standIn) {
        mover.standIn = MakeStandIn(b2_dynamicBody, mover.path.back());
        for (Footprint* footprint : mover.footprints) {
            if (!footprint->isTrigger) AddFixtures(*mover.standIn, *footprint);
        }
    }
    b2Body& standIn = *mover.standIn;
    const b2MassData mass{body.mass, {0, 0}, body.fixedRotation ? 0 : InertiaOf(mover)};
    standIn.SetMassData(&mass);
    standIn.SetGravityScale(body.gravityScale);
    standIn.SetLinearDamping(body.drag);
    standIn.SetAngularDamping(body.angularDrag);
    standIn.SetLinearVelocity(ToSolver(body.velocity));
    standIn.SetAngularVelocity(Math::Radians(body.angularVelocity));
    standIn.ApplyForceToCenter(ToSolver(force), true);
    standIn.ApplyTorque(torque, true);
}

void Solver::KeepOnly(const std::vector<Footprint*>& obstacles) {
    // Goes backwards because `Forget` erases the entry from `_admitted`. `obstacles` must be
    // sorted by `ComesFirst`, or the search would miss some.
    for (std::size_t i = _admitted.size(); i-- > 0;) {
        if (!std::ranges::binary_search(obstacles, _admitted[i], Footprint::ComesFirst)) Forget(*_admitted[i]);
    }
}

void Solver::Forget(Mover& mover) {
    if (!mover.standIn) return;
    _world.DestroyBody(std::exchange(mover.standIn, nullptr));
    // Obstacles left over from an earlier flight would change the order of the next one's contacts.
    if (_world.GetBodyCount() == std::ssize(_admitted)) KeepOnly({});
}

void Solver::Forget(Footprint& obstacle) {
    if (!obstacle.standIn) return;
    _world.DestroyBody(std::exchange(obstacle.standIn, nullptr));
    std::erase(_admitted, &obstacle);
}

b2Body* Solver::MakeStandIn(b2BodyType type, Vec2 position) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToSolver(position);
    return _world.CreateBody(&definition);
}

void Solver::Admit(Footprint& obstacle) {
    const Vec2 velocity = obstacle.mover ? obstacle.mover->body->velocity : Vec2(0, 0);
    // A moving obstacle is kinematic so that contacts feel its speed; Box2D keeps static bodies at
    // rest.
    obstacle.standIn = MakeStandIn(velocity == Vec2(0, 0) ? b2_staticBody : b2_kinematicBody, obstacle.bounds.Center());
    obstacle.standIn->SetLinearVelocity(ToSolver(velocity));
    AddFixtures(*obstacle.standIn, obstacle);
    _admitted.push_back(&obstacle);
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!PhysicsWorld::LayersMeet(FootprintOf(a).layer, FootprintOf(b).layer)) return false;
    if (IsDynamic(b)) return true;

    // Box2D names a pair's sides by recycled ids, and rounds differently each way round: put the dynamic side second.
    b2FixtureProxy obstacle{{}, b, 0, 0};
    b2FixtureProxy mover{{}, a, 0, 0};
    // Offering the pair again in swapped order calls this method a second time, now with the
    // dynamic side as `b`, which lets the contact be made; returning false drops the first offer.
    // Box2D asks only about pairs with a dynamic side, so it goes no deeper.
    const_cast<b2ContactManager&>(_world.GetContactManager()).AddPair(&obstacle, &mover);
    return false;
}

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    Footprint& a = FootprintOf(contact->GetFixtureA());
    Footprint& b = FootprintOf(contact->GetFixtureB());
    // Set each time, so the current materials count, and a collider without one gets the defaults.
    contact->SetFriction(b2MixFriction(FrictionOf(a), FrictionOf(b)));
    contact->SetRestitution(b2MixRestitution(BouncinessOf(a), BouncinessOf(b)));
    NoteWaypoint(contact->GetFixtureA());
    NoteWaypoint(contact->GetFixtureB());

    Touch& touch = _touches.Hold(b, a);
    // The first contact of a step supplies the points; further piece pairs and repeats within the
    // step leave them alone.
    if (!touch.points.empty()) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal runs from fixture A to fixture B. Stored normals point towards `touch.a`, so
    // it is turned around when that is the footprint of A.
    const Vec2 normal = FromSolver(touch.a == &b ? manifold.normal : -manifold.normal);
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        touch.points.push_back({FromSolver(manifold.points[i]), normal});
    }
}

void Solver::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    Touch* touch = _touches.Find(FootprintOf(contact->GetFixtureA()), FootprintOf(contact->GetFixtureB()));
    if (!touch || touch->points.empty()) return;
    for (int i = 0; i < impulse->count; ++i) {
        // Impulses add up over the contacts of the pair. If a later one has two points and the
        // touch only one, the second impulse goes to that one as well.
        touch->points[std::min<std::size_t>(i, touch->points.size() - 1)].normalImpulse += impulse->normalImpulses[i];
    }
}
