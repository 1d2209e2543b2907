#pragma once

#include "board/prediction/Dummiables.h"

namespace Battle::PegBehaviour {

/// Moves its object, with every peg under it. Its copy in the prediction never moves by itself, but is put wherever the
/// live one is.
class PegMover : public Component, public IDummiableMovingPeg {
public:
    static void Describe(Fields<PegMover>& fields);

    const std::string& GetId() const override { return id; }
    void SetDummyStatus(bool isDummy) override { _isDummy = isDummy; }
    Vec3 GetPosition() const override { return Object().Position(); }
    void SetPosition(Vec3 position) override;
    Vec3 GetScale() const override { return Object().LocalScale(); }
    void SetScale(Vec3 scale) override;
    std::string GetObjectName() const override { return Object().Name(); }

protected:
    /// The first run and the physics steps of a live mover.
    virtual void Begin() {}
    virtual void Step() {}

    bool _isDummy = false;

private:
    void OnCreated() final;
    void OnFirstRun() final;
    void OnFixedUpdate() final;

    std::string id;
};

/// Drifts on a kinematic `Body`, leaving the board at one edge and coming back in at the other.
class LinearPegMovement : public PegMover {
public:
    static void Describe(Fields<LinearPegMovement>& fields);

    void CopyFrom(const LinearPegMovement& source);

    /// Units a second.
    float xMovement = 0;
    float yMovement = 0;
    float leftBoundary = -8.5f;
    float rightBoundary = 8.5f;

private:
    static constexpr float TOP_BOUNDARY = 5.5f;
    static constexpr float BOTTOM_BOUNDARY = -9.75f;

    void Begin() override;
    void Step() override;
};

/// Shuttles between two points, first towards A.
class PegMoveAndReturn : public PegMover {
public:
    static void Describe(Fields<PegMoveAndReturn>& fields);

    /// Under the parent; both offsets count from here.
    Vec2 startingPosition{0, 0};
    Vec2 targetOffsetA{0, 0};
    Vec2 targetOffsetB{0, 0};
    /// Shares of the way, each second.
    float moveToASpeed = 0.2f;
    float moveToBSpeed = 0.2f;
    /// 0 at A, 1 at B.
    float movementProgress = 0;

private:
    void Begin() override;
    void Step() override;
    void OnDeactivated() override;

    bool _aToB = false;
};

/// Goes round a rectangle, and rests at each corner.
class PegSquareMovement : public PegMover {
public:
    static void Describe(Fields<PegSquareMovement>& fields);

    /// From an even corner the first edge is level, from an odd one upright.
    int startingCorner = 0;
    Vec2 oppositeCornerOffset{0, 0};
    /// The share of an edge covered in one physics step.
    float edgeMoveSpeed = 0.2f;
    float cornerDelay = 0.2f;
    float currentEdgeProgress = 0;

private:
    void Begin() override;
    void Step() override;
    void OnDeactivated() override;
    void Move();

    /// In the order of travel, under the parent.
    std::array<Vec2, 4> _corners{};
    std::size_t _previousCorner = 0;
    bool _paused = true;
    float _timePaused = 0;
};

/// At the end of some turns, vanishes and reappears at the other of its two places.
class PegTeleport : public PegMover {
public:
    static void Describe(Fields<PegTeleport>& fields);

    /// The chance in each turn.
    float percentMovement = 0.5f;
    float disappearTime = 0.35f;
    /// The scale that it shrinks to.
    Vec2 disappearVector{0, 0};
    Vec2 teleportOffset{0, 0};

private:
    void OnActivated() override;
    void Begin() override;
    void StartTeleport();
    void DisappearComplete(Vec2 target);

    Vec2 _initialPos{0, 0};
    Vec3 _initialScale{1, 1, 1};
    bool _atInitial = true;
};

}  // namespace Battle::PegBehaviour
