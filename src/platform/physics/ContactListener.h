#pragma once

#include <vector>

#include "platform/physics/Collider.h"

/// One point where two solid colliders met.
struct ContactPoint {
    Vec2 position{0, 0};
    /// Points from the other collider towards the listener's own.
    Vec2 normal{0, 0};
    /// What the step needed to keep the two apart: mass times change of speed.
    float normalImpulse = 0;
};

/// Two solid colliders that touch, as one side sees it.
struct Collision {
    Collider& own;
    Collider& other;
    /// Empty once the collision has ended.
    std::vector<ContactPoint> points;
};

/// For components that hear contacts: those of their object's colliders and, beside a `Body`, those of all the
/// colliders that the body carries. Notices come after the step, so a listener may change anything. Disabled components
/// hear too.
///
///     class Drip : public Component, public ContactListener {
///         void OnTriggerEntered(Collider& other) override { if (other.Has<Roof>()) Dry(); }
///     };
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// The listeners of both sides of a contact hear it from the lowest rank up; equals in component order.
    virtual int ContactRank() const { return 0; }

    /// Once for each touch. One of the two colliders is on a dynamic body.
    virtual void OnCollisionBegan(const Collision&) {}
    /// In each further step of the touch.
    virtual void OnCollisionHeld(const Collision&) {}
    /// Also when one side is switched off, is moved away, or changes to a layer that does not meet the other's.
    virtual void OnCollisionEnded(const Collision&) {}

    /// The same three for two colliders of which at least one is a trigger. Neither needs a body.
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerHeld(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}
};
