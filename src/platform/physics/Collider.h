#pragma once

#include <memory>
#include <vector>

#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

class Body;
class PhysicsWorld;
struct Convex;
struct Footprint;

/// The shape by which an object is hit, found and pointed at. It follows the object's place, scale and layer, and
/// belongs to the nearest `Body` on the object or its parents; without one it stands still. Switch it with
/// `SetEnabled`.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Collider();
    ~Collider() override;

    /// A trigger stops nothing: it only reports what passes through it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// The shape's centre, in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    Ref<PhysicsMaterial> GetMaterial() const { return _material; }
    void SetMaterial(Ref<PhysicsMaterial> material) { _material = material; }

    /// In the world; also answers while the collider is switched off.
    Bounds GetBounds() const;
    Ref<Body> AttachedBody() const;

protected:
    /// Call after any change of shape.
    void Reshape();

private:
    friend class Simulation;

    /// Adds the shape as it lies in the world.
    virtual void Trace(std::vector<Convex>& pieces) const = 0;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnMoved() override;
    void OnRehomed() override;

    bool _isTrigger = false;
    Vec2 _offset{0, 0};
    Ref<PhysicsMaterial> _material;
    std::unique_ptr<Footprint> _footprint;  // while active
};

/// A disc. It stays round: the greater of the object's two scales counts.
class CircleCollider : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Trace(std::vector<Convex>& pieces) const override;

    float _radius = 0.5f;
};

/// A rectangle that turns with its object.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void Trace(std::vector<Convex>& pieces) const override;

    Vec2 _size{1, 1};
};

/// Any outline that does not cross itself, in either direction.
class PolygonCollider : public Collider {
public:
    static void Describe(Fields<PolygonCollider>& fields);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void Trace(std::vector<Convex>& pieces) const override;

    std::vector<Vec2> _points;
};
