#include "platform/physics/Simulation.h"

#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

/// A bounce can turn a step's travel in any direction; the rest is for lively materials and obstacles that approach.
constexpr float REACH_FACTOR = 1.25f;
constexpr float REACH_MARGIN = 0.15f;

bool IsDynamic(const Mover* mover) { return mover && !mover->body->IsKinematic(); }

bool Overlap(const Footprint& a, const Footprint& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    for (const Convex& piece : a.pieces) {
        if (std::ranges::any_of(b.pieces, [&](const Convex& other) { return piece.Overlaps(other); })) return true;
    }
    return false;
}

bool CanTrigger(const Footprint& a, const Footprint& b) {
    // Two colliders without a body both have a null mover, which must not make them one thing;
    // hence the first check.
    const bool isOneThing = (a.mover && a.mover == b.mover) || &a.collider->Object() == &b.collider->Object();
    return (a.isTrigger || b.isTrigger) && !isOneThing;
}

/// The places that a footprint went through in this step; it now lies at the last.
std::span<const Vec2> PathOf(const Footprint& footprint) {
    static const Vec2 STANDING[] = {{0, 0}, {0, 0}};
    return footprint.mover ? std::span<const Vec2>(footprint.mover->path) : STANDING;
}

/// How many legs of its path `moving` had gone when it first touched `other`.
std::optional<float> FirstTouch(const Footprint& moving, const Footprint& other) {
    // A touch halfway along the second leg gives 1.5. `other` is taken to stand where it lies now,
    // even if it moved in this step.
    const auto path = PathOf(moving);
    for (std::size_t leg = 0; leg + 1 < path.size(); ++leg) {
        std::optional<float> first;
        for (const Convex& piece : moving.pieces) {
            const Convex atStart = piece.Moved(path[leg] - path.back());
            for (const Convex& otherPiece : other.pieces) {
                const auto share = atStart.Sweep(path[leg + 1] - path[leg], otherPiece);
                if (share && (!first || *share < *first)) first = share;
            }
        }
        if (first) return static_cast<float>(leg) + *first;
    }
    return std::nullopt;
}

}  // namespace

// Membership

void Simulation::Add(Collider& collider) {
    collider._footprint = std::make_unique<Footprint>();
    Footprint& footprint = *collider._footprint;
    footprint.simulation = this;
    footprint.collider = &collider;
    footprint.serial = _nextSerial++;
    MarkStale(footprint);
}

void Simulation::Remove(Collider& collider) {
    Withdraw(*collider._footprint);
    AssignMover(*collider._footprint, nullptr);
    collider._footprint.reset();
}

void Simulation::MarkStale(Footprint& footprint) {
    if (!std::exchange(footprint.isStale, true)) _stale.emplace_back(footprint.collider);
}

void Simulation::Add(Body& body) {
    body._mover = std::make_unique<Mover>();
    body._mover->simulation = this;
    body._mover->body = &body;
    body._mover->path.assign(2, body.Object().Position());
    _movers.push_back(body._mover.get());
}

void Simulation::Remove(Body& body) {
    Mover& mover = *body._mover;
    _solver.Forget(mover);
    for (Footprint* footprint : std::exchange(mover.footprints, {})) {
        _solver.Forget(*footprint);
        // The mover is about to be freed, so the pointer is cleared here, and the next `Settle`
        // looks for a body again.
        footprint->mover = nullptr;
        footprint->mustFindBody = true;
        MarkStale(*footprint);
    }
    std::erase(_movers, &mover);
    body._mover.reset();
}

void Simulation::NoteMoved(Mover& mover) {
    if (_isCarrying) return;
    SceneObject& object = mover.body->Object();
    const Vec2 position = object.Position();
    if (position == mover.path.back()) return;

    _solver.Forget(mover);
    // With both ends at the new place, nothing is drawn or swept across the jump.
    mover.path.assign(2, position);
    mover.wasTeleported = _hasTeleports = true;
    object.SetDrawOffset({0, 0});
}

void Simulation::Reassign(const SceneObject& object) {
    for (const auto& collider : object.GetAllInChildren<Collider>()) collider->OnRehomed();
}

// Taking in changes

void Simulation::Settle() {
    for (const auto& collider : _stale) {
        Footprint* footprint = collider ? collider->_footprint.get() : nullptr;
        if (footprint && footprint->simulation == this && footprint->isStale) Retrace(*footprint);
    }
    _stale.clear();

    // Runs after the retracing, since `Overlap` must see the new pieces. A touch that outlasts the
    // jump goes on without ending and beginning anew.
    if (!std::exchange(_hasTeleports, false)) return;
    const auto wasTeleported = [](const Footprint* footprint) {
        return footprint->mover && footprint->mover->wasTeleported;
    };
    _touches.EndIf([&](const Touch& touch) {
        return (wasTeleported(touch.a) || wasTeleported(touch.b)) && !Overlap(*touch.a, *touch.b);
    });
    for (Mover* mover : _movers) mover->wasTeleported = false;
}

void Simulation::Retrace(Footprint& footprint) {
    const Collider& collider = *footprint.collider;
    footprint.isStale = false;
    if (std::exchange(footprint.mustFindBody, false)) {
        const auto body = collider.GetInParents<Body>();
        footprint.isDormant = body && !body->IsSimulated();
        AssignMover(footprint, body ? body->_mover.get() : nullptr);
    }
    _traced.clear();
    if (!footprint.isDormant) collider.Trace(_traced);
    if (_traced.empty() || footprint.isTrigger != collider.IsTrigger()) Withdraw(footprint);
    if (_traced.empty()) return;

    const int layer = collider.Object().Layer();
    if (footprint.IsPlaced() && layer == footprint.layer && _traced == footprint.pieces) return;
    if (layer != footprint.layer) _index.Remove(footprint);
    footprint.layer = layer;
    footprint.isTrigger = collider.IsTrigger();
    if (!(_isCarrying && IsDynamic(footprint.mover))) {
        ForgetStandIns(footprint);
        _touches.EndIf([&](const Touch& touch) {
            return touch.Involves(footprint) && !PhysicsWorld::LayersMeet(touch.a->layer, touch.b->layer);
        });
    }

    footprint.pieces = _traced;
    footprint.bounds = _traced.front().GetBounds();
    for (const Convex& piece : _traced) footprint.bounds = Joined(footprint.bounds, piece.GetBounds());
    _index.Place(footprint);
    if (!std::exchange(footprint.hasMoved, true)) _moved.emplace_back(footprint.collider);
}

void Simulation::AssignMover(Footprint& footprint, Mover* mover) {
    if (footprint.mover == mover) return;
    ForgetStandIns(footprint);
    if (footprint.mover) std::erase(footprint.mover->footprints, &footprint);
    footprint.mover = mover;
    if (mover) mover->footprints.push_back(&footprint);
    ForgetStandIns(footprint);
}

void Simulation::Withdraw(Footprint& footprint) {
    if (!footprint.IsPlaced()) return;
    _touches.EndIf([&](const Touch& touch) { return touch.Involves(footprint); });
    ForgetStandIns(footprint);
    _index.Remove(footprint);
    footprint.pieces.clear();
}

void Simulation::ForgetStandIns(Footprint& footprint) {
    _solver.Forget(footprint);
    if (footprint.mover && !footprint.isTrigger) _solver.Forget(*footprint.mover);
}

// The step

void Simulation::Step() {
    Settle();
    Solve();

    _isCarrying = true;
    for (Mover* mover : _movers) Carry(*mover);
    Settle();
    // Cleared before the announcements, so that what listeners move counts as a change from
    // outside.
    _isCarrying = false;

    TestTriggers();
    _touches.AnnounceStep([this] { Settle(); });
}

void Simulation::Solve() {
    for (Touch& touch : _touches.All()) {
        // A solid touch has to be found again by the solver in each step, while a trigger touch
        // stays as it is until one side moves.
        if (!touch.isTrigger) touch.isHeld = false;
        touch.points.clear();
    }

    _obstacles.clear();
    for (Mover* mover : _movers) {
        mover->path = {mover->path.back()};
        if (IsDynamic(mover)) GatherObstacles(*mover);
    }
    // `KeepOnly` does a binary search in this list, and admission follows its order. An obstacle
    // near two bodies may appear twice, but is admitted once.
    std::ranges::sort(_obstacles, Footprint::ComesFirst);
    _solver.KeepOnly(_obstacles);

    for (Mover* mover : _movers) {
        // Forces last for one step, also on kinematic bodies, where they have no effect. They are
        // cleared only now because `GatherObstacles` reads them.
        const Vec2 force = std::exchange(mover->body->_force, {0, 0});
        const float torque = std::exchange(mover->body->_torque, 0.0f);
        if (IsDynamic(mover)) _solver.Push(*mover, force, torque);
    }
    _solver.Step(_obstacles);
}

void Simulation::GatherObstacles(const Mover& mover) {
    const Body& body = *mover.body;
    const Vec2 acceleration = body._force / body.mass - Vec2(0, PhysicsWorld::GRAVITY * body.gravityScale);
    const float travel = Math::Length(body.velocity + acceleration * Time::FIXED_STEP) * Time::FIXED_STEP;

    _found.clear();
    for (const Footprint* footprint : mover.footprints) {
        if (footprint->isTrigger) continue;
        // A travel of 0.4 searches 0.4 * 1.25 + 0.15 = 0.65 around the footprint.
        _index.Search(Grown(footprint->bounds, travel * REACH_FACTOR + REACH_MARGIN), PartnersOf(footprint->layer),
                      _found);
    }
    for (Footprint* found : _found) {
        if (!found->isTrigger && !IsDynamic(found->mover)) _obstacles.push_back(found);
    }
}

void Simulation::Carry(Mover& mover) {
    Body& body = *mover.body;
    Vec2 position = mover.path.front() + body.velocity * Time::FIXED_STEP;
    if (const b2Body* standIn = mover.standIn) {
        position = {standIn->GetPosition().x, standIn->GetPosition().y};
        body.velocity = {standIn->GetLinearVelocity().x, standIn->GetLinearVelocity().y};
        body.angularVelocity = Math::Degrees(standIn->GetAngularVelocity());
    }
    SceneObject& object = body.Object();
    if (position != mover.path.front()) object.SetPosition(position);
    if (body.angularVelocity != 0) object.Rotate(body.angularVelocity * Time::FIXED_STEP);
    // Read back from the object, not copied from `position`, because `NoteMoved` compares the two
    // for exact equality.
    mover.path.emplace_back(object.Position());
}

void Simulation::TestTriggers() {
    if (_moved.empty()) return;
    for (Touch& touch : _touches.All()) {
        if (touch.isTrigger && (touch.a->hasMoved || touch.b->hasMoved)) touch.isHeld = Overlap(*touch.a, *touch.b);
    }

    std::vector<Entry> entries;
    for (const auto& collider : _moved) {
        Footprint* footprint = collider ? collider->_footprint.get() : nullptr;
        if (!footprint || footprint->simulation != this || !std::exchange(footprint->hasMoved, false)) continue;
        if (footprint->IsPlaced()) FindEntries(*footprint, entries);
    }
    _moved.clear();

    std::ranges::stable_sort(entries, {}, &Entry::time);
    // The overlap is tested at the end of the step: a body that shot right through a trigger gets
    // a touch too, but one that is not held.
    for (const Entry& entry : entries) _touches.Hold(*entry.a, *entry.b).isHeld = Overlap(*entry.a, *entry.b);
}

void Simulation::FindEntries(Footprint& footprint, std::vector<Entry>& entries) {
    const auto path = PathOf(footprint);
    Bounds swept = footprint.bounds;
    for (const Vec2& place : path) {
        // After a move from x 0 to 3, bounds that now reach from 2.5 to 3.5 are swept from -0.5 to
        // 3.5.
        const Vec2 back = place - path.back();
        swept = Joined(swept, {footprint.bounds.min + back, footprint.bounds.max + back});
    }

    _found.clear();
    _index.Search(swept, PartnersOf(footprint.layer), _found);
    std::erase_if(_found, [&](const Footprint* other) {
        return !CanTrigger(footprint, *other) || _touches.Find(footprint, *other);
    });
    std::ranges::sort(_found, Footprint::ComesFirst);
    for (Footprint* other : _found) {
        Footprint* moving = &footprint;
        // Only a footprint with a mover has a path of its own, so it takes the moving part.
        if (!moving->mover) std::swap(moving, other);
        if (const auto time = FirstTouch(*moving, *other)) entries.push_back({*time, moving, other});
    }
}

// For the frame and for queries

void Simulation::Interpolate(float fraction) {
    for (const Mover* mover : _movers) {
        // At fraction 0.25 a body that went from 2 to 5 is drawn at 5 + (2 - 5) * 0.75 = 2.75.
        mover->body->Object().SetDrawOffset((mover->path.front() - mover->path.back()) * (1 - fraction));
    }
}

void Simulation::EndFrame() {
    // Changes since the step may have ended touches; without touches there is nothing to end, and
    // settling can wait.
    if (!_touches.All().empty()) Settle();
    _touches.AnnounceEndings();
}

std::vector<Footprint*> Simulation::Near(const Bounds& area, std::uint32_t layers) {
    Settle();
    std::vector<Footprint*> found;
    _index.Search(area, layers, found);
    std::ranges::sort(found, Footprint::ComesFirst);
    return found;
}
