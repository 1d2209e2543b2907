#pragma once

#include "board/abilities/OrbAbility.h"
#include "platform/physics/ContactListener.h"

/// Lets an orb pass through pegs, by moving it between physics layers.
class PierceBehavior : public OrbAbility, public ContactListener {
public:
    /// The orb bounces off pegs.
    static constexpr int PACHINKO_COLLISION_LAYER = 13;
    /// The orb passes through pegs and touches their triggers.
    static constexpr int PACHINKO_TRIGGER_LAYER = 18;
    /// The orb passes through all but crit and refresh pegs.
    static constexpr int PACHINKO_SPECIAL_COLLISION_LAYER = 21;

    /// Puts the prediction's dummy back as it was before its flight.
    virtual void RestartPierceForSimulation();

    bool CanPierce = false;
    bool ShouldPierceOnRestart = false;

protected:
    void OnActivated() override { Object().SetLayer(GetStartingLayer()); }
    virtual int GetStartingLayer() const { return PACHINKO_TRIGGER_LAYER; }
    /// The orb has met a peg that ends the pierce.
    virtual void HandleCriticalHit() { Object().SetLayer(PACHINKO_COLLISION_LAYER); }

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerLeft(Collider& other) override;
    void PierceStart(Ref<Peg> peg);
    void PierceEnd(Ref<Peg> peg);

    /// The dummy pops nothing, so it switches off the pegs that the real orb would pop.
    std::vector<Ref<Collider>> piercedPegs;
};

/// Passes through ordinary pegs for its whole flight, and bounces off crit and refresh pegs.
class ConcentrationPachinko : public PierceBehavior {
private:
    int GetStartingLayer() const override { return PACHINKO_SPECIAL_COLLISION_LAYER; }
    void HandleCriticalHit() override {}
};

/// Stops a long peg's contact timer when the orb has passed through it.
class EndPierceOnExitTrigger : public Component, public ContactListener {
private:
    void OnTriggerLeft(Collider& other) override;
};

/// For an orb that is authored on the piercing layer and never leaves it.
class AlwaysPierceBehaviour : public EndPierceOnExitTrigger {};
