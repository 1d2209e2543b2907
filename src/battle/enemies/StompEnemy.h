/*
 * Declares an enemy whose moves and attacks share one jump sequence, steered by the stored purpose
 * and target; two public methods let animation clips raise the dust and set off the jump.
 */
#pragma once

#include "battle/enemies/Enemy.h"

namespace Battle::Enemies {

/// An enemy that gets about by jumping, and attacks by landing on the player.
class StompEnemy : public Enemy {
public:
    // An attack uses two in a row: JumpingToAttack, then JumpingToReturn.
    enum class StompState { JumpingToMove = 0, JumpingToAttack = 1, JumpingToReturn = 2 };

    static void Describe(Fields<StompEnemy>& fields);

    bool Move(Vec3 position, int slotIndex) override;
    void Attack(int range, Vec3 targetPos) override;
    Routine RangedAttack(Vec3 targetPos, float, Ref<SceneObject>, std::string) override;
    // Called by the clips.
    void StartJumpDust();
    void StartLandingDust();

    float moveTime = 1;
    float attackTime = 0.65f;
    float jumpForce = 4;
    // At 0 or below the camera does not shake; attacks and returns never shake it.
    float landingScreenshakeWeight = 0.5f;
    float landingScreenshakeTime = 0.25f;

private:
    void OnFirstRun() override;
    void OnDestroyed() override;

    void StartMove(Vec2 targetPos, StompState purpose);
    Routine TakeOffAtTheLatest();
    void RaiseDust(std::string_view trigger);
    void JumpToLocation();
    void JumpComplete();
    Routine AwaitLanding();
    Routine WaitForLandingAndFinishMove();
    Routine WaitForLandingAndAttack();

    Ref<Animator> _dustEffectAnim;
    Vec3 _dustEffectOffset{0, 0, 0};
    Vec2 _targetPos{0, 0};
    Vec2 _returnToPos{0, 0};
    StompState _stompState = StompState::JumpingToMove;
    // True while no take-off is due, so a stray clip call starts no jump.
    bool _hasTakenOff = true;
};

}  // namespace Battle::Enemies
