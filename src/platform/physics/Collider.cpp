/*
 * Gives colliders their shapes and their place in a simulation. Each Trace appends convex pieces
 * in world space, and GetBounds traces anew and joins their boxes, so it needs no footprint.
 * Setters of the shape and moves go through Reshape, which only marks the footprint stale and
 * leaves the tracing to the simulation.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Fields.h"
#include "platform/physics/Body.h"
#include "platform/physics/Simulation.h"

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Add("friction", &PhysicsMaterial::friction).Add("bounciness", &PhysicsMaterial::bounciness);
}
REGISTER_TYPE(PhysicsMaterial);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::_isTrigger)
        .Add("offset", &Collider::_offset)
        .Add("material", &Collider::_material);
}

Collider::Collider() = default;
// The derived class and its Trace are gone by now, so the simulation has to let go of the
// footprint without tracing the shape.
Collider::~Collider() { Collider::OnDeactivated(); }

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reshape();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

Bounds Collider::GetBounds() const {
    std::vector<Convex> pieces;
    Trace(pieces);
    // The call of front below needs at least one piece; with none, the answer is a box without
    // size at the object.
    if (pieces.empty()) return Bounds::Around(Object().Position(), {0, 0});
    Bounds bounds = pieces.front().GetBounds();
    for (const Convex& piece : pieces) bounds = Joined(bounds, piece.GetBounds());
    return bounds;
}

Ref<Body> Collider::AttachedBody() const {
    // The footprint remembers its mover, but that counts only while it is neither dormant nor due
    // for a new search; otherwise the parents are asked.
    if (!_footprint || _footprint->mustFindBody || _footprint->isDormant) return GetInParents<Body>();
    return _footprint->mover ? _footprint->mover->body : nullptr;
}

void Collider::Reshape() {
    if (_footprint) _footprint->simulation->MarkStale(*_footprint);
}

void Collider::OnActivated() { Simulation::Of(Object()).Add(*this); }

void Collider::OnDeactivated() {
    if (_footprint) _footprint->simulation->Remove(*this);
}

void Collider::OnMoved() { Reshape(); }

void Collider::OnRehomed() {
    if (!_footprint) return;
    if (_footprint->simulation != &Simulation::Of(Object())) {
        OnDeactivated();
        OnActivated();
    }
    // A new parent can bring another nearest body even within the same simulation.
    _footprint->mustFindBody = true;
    Reshape();
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Base<Collider>().Add("radius", &CircleCollider::_radius);
}
REGISTER_TYPE(CircleCollider);

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void CircleCollider::Trace(std::vector<Convex>& pieces) const {
    const Vec3 scale = Object().WorldScale();
    // The greater scale counts without its sign, so a mirrored object keeps a positive radius:
    // scales 2 and -3 with radius 0.5 give 1.5.
    pieces.push_back(
        Convex::Circle(Object().ToWorld().Point(Offset()), _radius * std::max(std::abs(scale.x), std::abs(scale.y))));
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) { fields.Base<Collider>().Add("size", &BoxCollider::_size); }
REGISTER_TYPE(BoxCollider);

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

void BoxCollider::Trace(std::vector<Convex>& pieces) const {
    Convex box = Convex::Box(Bounds::Around(Offset(), _size));
    // The span looks into the box itself, so the loop moves its corners in place before the
    // outline is built from them.
    const std::span corners(box.points.data(), box.count);
    for (Vec2& corner : corners) corner = Object().ToWorld().Point(corner);
    pieces.push_back(Convex::Outline(corners));
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
    fields.Base<Collider>().Add("points", &PolygonCollider::_points);
}
REGISTER_TYPE(PolygonCollider);

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    Reshape();
}

void PolygonCollider::Trace(std::vector<Convex>& pieces) const {
    std::vector<Vec2> outline = _points;
    // The offset is added before the transform, so it turns and scales with the object. Working on
    // a copy keeps _points in the object's own space.
    for (Vec2& point : outline) point = Object().ToWorld().Point(point + Offset());
    Convex::Split(outline, pieces);
}
