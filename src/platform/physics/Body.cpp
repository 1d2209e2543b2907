/*
 * Keeps a body in the simulation it belongs to. Changes of its switches, activity or home lead to
 * Rejoin, which takes the body out and adds it again if it may take part, while a plain move is
 * only noted. A body without a mover is in no simulation and has nothing to leave.
 */
#include "platform/physics/Body.h"

#include "platform/content/Fields.h"
#include "platform/physics/Simulation.h"

void Body::Describe(Fields<Body>& fields) {
    fields.Add("kinematic", &Body::_kinematic)
        .Add("simulated", &Body::_simulated)
        .Add("mass", &Body::mass)
        .Add("gravityScale", &Body::gravityScale)
        .Add("drag", &Body::drag)
        .Add("angularDrag", &Body::angularDrag)
        .Add("inertia", &Body::inertia)
        .Add("fixedRotation", &Body::fixedRotation);
}
REGISTER_TYPE(Body);

Body::Body() = default;

Body::~Body() {
    if (_mover) _mover->simulation->Remove(*this);
}

void Body::SetKinematic(bool kinematic) {
    if (std::exchange(_kinematic, kinematic) != kinematic) Rejoin();
}

void Body::SetSimulated(bool simulated) {
    if (std::exchange(_simulated, simulated) != simulated) Rejoin();
}

void Body::OnActivated() { Rejoin(); }

void Body::OnDeactivated() { Rejoin(); }

void Body::OnMoved() {
    if (_mover) _mover->simulation->NoteMoved(*_mover);
}

void Body::OnRehomed() {
    if (_mover && _mover->simulation != &Simulation::Of(Object())) Rejoin();
}

void Body::Rejoin() {
    const bool wasMoving = _mover != nullptr;
    if (_mover) _mover->simulation->Remove(*this);
    if (_simulated && IsActiveAndEnabled()) {
        Simulation::Of(Object()).Add(*this);
    } else if (wasMoving) {
        // This drops the forces of a body that leaves. One that is added again skips it, and so
        // does one that was out already, which keeps what it was given meanwhile.
        _force = {0, 0};
        _torque = 0;
    }
    Object().SetDrawOffset({0, 0});
    Simulation::Reassign(Object());
}
