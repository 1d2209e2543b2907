#pragma once

#include <memory>

#include "platform/scene/Component.h"

struct Mover;

/// Lets physics move an object, with the colliders on it and on its children. Setting the object's position teleports
/// the body and keeps its velocity. A clone has the same settings and stands still.
class Body : public Component {
public:
    static void Describe(Fields<Body>& fields);

    Body();
    ~Body() override;

    /// A kinematic body follows its velocity alone: it pushes others, and nothing pushes it.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    /// While not simulated, the body stands still, forgets its forces, and its colliders are out of the world.
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    /// Acts during the next step only: the velocity changes by force × step ÷ mass.
    void AddForce(Vec2 force) { _force += force; }
    /// The same for turning; positive is counter-clockwise.
    void AddTorque(float torque) { _torque += torque; }

    /// Units a second.
    Vec2 velocity{0, 0};
    /// Degrees a second.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    /// The resistance to turning; 0 takes that of a disc the size of the body's colliders.
    float inertia = 0;
    /// Neither contacts nor torques turn the body.
    bool fixedRotation = false;

private:
    friend class Simulation;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnMoved() override;
    void OnRehomed() override;
    void Rejoin();

    bool _kinematic = false;
    bool _simulated = true;
    Vec2 _force{0, 0};
    float _torque = 0;
    std::unique_ptr<Mover> _mover;  // while active and simulated
};
