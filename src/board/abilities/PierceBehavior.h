#pragma once

#include "platform/physics/ContactListener.h"

class Peg;

/// Lets an orb pass through pegs, by moving it between physics layers.
class PierceBehavior : public Component, public ContactListener {
public:
    /// Puts the prediction's dummy back as it was before its flight.
    virtual void RestartPierceForSimulation();

    bool CanPierce = false;
    bool ShouldPierceOnRestart = false;
};
