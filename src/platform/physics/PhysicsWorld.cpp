/*
 * Finds the world that belongs to a scene and answers questions about place. A query first has the
 * simulation settle pending changes and list the footprints whose bounds come near, from left to
 * right, and then tests their true pieces. Side worlds are made when first asked for and dropped
 * at the end of a frame once their scene is gone. Which layers meet is read from the settings.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/content/Content.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Scene.h"

namespace {

/// For each layer, the layers that it meets.
struct CollisionMatrix {
    CollisionMatrix() {
        for (const auto& [name, others] : Content::Setting("collisions").Entries()) {
            const int layer = Layers::Read(Node::Scalar(name, others.Origin()));
            for (const Node& item : others.Items()) {
                const int other = Layers::Read(item);
                // Written both ways, so the setting need name a pair only once: layer 2 listing 5
                // also makes 5 meet 2.
                partners[layer] = partners[layer].With(other);
                partners[other] = partners[other].With(layer);
            }
        }
    }

    std::array<LayerMask, Layers::COUNT> partners;
};

struct Worlds {
    struct Side {
        Ref<Scene> scene;
        // Held by pointer so that references given out by `Of` stay valid when the vector grows.
        std::unique_ptr<PhysicsWorld> world;
    };

    PhysicsWorld main;
    std::vector<Side> sides;
};

std::vector<Ref<Collider>> Overlapping(Simulation& simulation, const Convex& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const Footprint* footprint : simulation.Near(shape.GetBounds(), layers.bits)) {
        // Stops at the first piece that overlaps, so a collider of several pieces is listed once.
        if (std::ranges::any_of(footprint->pieces, [&](const Convex& piece) { return shape.Overlaps(piece); })) {
            found.emplace_back(footprint->collider);
        }
    }
    return found;
}

}  // namespace

Simulation& Simulation::Of(const SceneObject& object) { return *PhysicsWorld::Of(object.GetScene())._simulation; }

std::uint32_t Simulation::PartnersOf(int layer) { return Service<CollisionMatrix>().partners[layer].bits; }

PhysicsWorld& PhysicsWorld::Main() { return Service<Worlds>().main; }

PhysicsWorld& PhysicsWorld::Of(Ref<Scene> scene) {
    if (!scene->IsSide()) return Main();
    auto& sides = Service<Worlds>().sides;
    for (const Worlds::Side& side : sides) {
        if (side.scene == scene) return *side.world;
    }
    sides.push_back({scene, std::make_unique<PhysicsWorld>()});
    return *sides.back().world;
}

bool PhysicsWorld::LayersMeet(int a, int b) { return LayerMask{Simulation::PartnersOf(a)}.Has(b); }

// Defined here because `Simulation` is only declared in the header, and the owning pointer needs
// the whole type to destroy it.
PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { _simulation->Step(); }

std::vector<Ref<Collider>> PhysicsWorld::InCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlapping(*_simulation, Convex::Circle(center, radius), layers);
}

std::vector<Ref<Collider>> PhysicsWorld::InArea(const Bounds& area, LayerMask layers) {
    return Overlapping(*_simulation, Convex::Box(area), layers);
}

std::vector<Ref<Collider>> PhysicsWorld::AtPoint(Vec2 point, LayerMask layers) { return InCircle(point, 0, layers); }

std::optional<RayHit> PhysicsWorld::CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const Vec2 travel = Math::Unit(direction) * length;
    // The ray is the sweep of a circle without radius, so a share of 0.4 on a length of 10 is a
    // hit at distance 4.
    const Convex tip = Convex::Circle(origin, 0);
    std::optional<RayHit> nearest;
    for (const Footprint* footprint :
         _simulation->Near(Joined(tip.GetBounds(), tip.Moved(travel).GetBounds()), layers.bits)) {
        for (const Convex& piece : footprint->pieces) {
            const auto share = tip.Sweep(travel, piece);
            // Of hits at equal distance the first found stays, which is the one whose footprint
            // comes first in the list.
            if (!share || (nearest && nearest->distance <= *share * length)) continue;
            nearest = RayHit{footprint->collider, origin + travel * *share, *share * length};
        }
    }
    return nearest;
}

// With a listener, the main world stands still unless the listener steps it.
void PhysicsWorld::StepMain() {
    if (OnStepDue.HasListeners()) {
        OnStepDue();
    } else {
        Main().Step();
    }
}

void PhysicsWorld::Interpolate() { Main()._simulation->Interpolate(Time::StepFraction()); }

void PhysicsWorld::EndFrame() {
    auto& sides = Service<Worlds>().sides;
    std::erase_if(sides, [](const Worlds::Side& side) { return !side.scene; });
    Main()._simulation->EndFrame();
}
