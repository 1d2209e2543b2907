#pragma once

#include "board/pegs/Peg.h"

class PhysicsWorld;

/// True for the dummy orb and for everything on the prediction's copy of the board, from its first hook on.
bool IsInPrediction(const SceneObject& object);

/// Something that acts on an orb in flight, and so must act in the prediction too.
class IUpdateableBySimulation {
public:
    virtual ~IUpdateableBySimulation() = default;
    /// One physics step's worth of the effect, with queries made in the given world.
    virtual void DoUpdate(PhysicsWorld& world) = 0;
    /// The shot has been fired; called on the copy.
    virtual void Disable() = 0;
};

/// Something on the board that changes while the player aims. The prediction pairs it with its copy by an id, which
/// must be a declared field, reads the getters of the live one and calls the setters of the copy.
class IDummiable {
public:
    virtual ~IDummiable() = default;
    virtual const std::string& GetId() const = 0;
    /// Called on the copy, before any of its hooks.
    virtual void SetDummyStatus(bool isDummy) = 0;
};

class IDummiableMovingPeg : public IDummiable {
public:
    virtual Vec3 GetPosition() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual Vec3 GetScale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;
    virtual std::string GetObjectName() const = 0;
};

class IDummiableLayerChanger : public IDummiable {
public:
    virtual int GetLayer() const = 0;
    virtual void SetLayer(int layer) = 0;
};

class IDummiableCollisionTogglePeg : public IDummiable {
public:
    virtual bool GetCollisionEnabled() const = 0;
    virtual void SetCollisionEnabled(bool enabled) = 0;
};

namespace Battle::PegBehaviour {

class IDummiablePegTypeChanger : public IDummiable {
public:
    virtual void GenerateId() = 0;
    virtual Peg::PegType GetPegType() const = 0;
    virtual void SetPegType(Peg::PegType type) = 0;
};

/// A layout that builds pegs when it starts. The prediction's copy already holds them, so there it builds nothing.
class NonDummyPegboardBehaviour : public Component {
public:
    /// Set on the copy before any of its hooks.
    bool isDummy = false;
};

}  // namespace Battle::PegBehaviour

namespace Battle::Pachinko::Obstacles {

/// Leaves its object out of the prediction's copy of the board.
class DisableFromPrediction : public Component {};

}  // namespace Battle::Pachinko::Obstacles
