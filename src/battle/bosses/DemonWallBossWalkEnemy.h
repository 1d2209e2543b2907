#pragma once

#include "battle/enemies/WalkEnemy.h"

class Emoter;
class SpriteMask;

namespace Battle::Enemies {

/// A wall that creeps forward, stops only to eat the fodder in its way, and swallows the player when it arrives.
class DemonWallBossWalkEnemy : public WalkEnemy {
public:
    static void Describe(Fields<DemonWallBossWalkEnemy>& fields);

    bool Move(Vec3 position, int slotIndex) override;
    Routine MeleeAttack() override;

private:
    void OnCreated() override;
    Ref<FodderEnemy> FindFodderInReach() const;
    Routine EatFodderEnemy(Ref<FodderEnemy> fodder);
    Routine WaitAndDisplayEmote(Ref<Emoter> emoter);
    Routine NubbinStartRunning(Ref<SceneObject> player);

    float _enemyEatDistance = 2;
    float _enemyCanvasFadeTime = 0.5f;
    float _emoteDisplayDelay = 0.3f;
    float _enemyEmoteTime = 1.2f;
    float _timeFromEmoteStartToFlip = 0.65f;
    float _nubbinStartWalkDelay = 0.25f;
    float _nubbinWalkIntoMouthTime = 0.85f;
    /// The mouth.
    Ref<SpriteMask> _spriteMask;
};

}  // namespace Battle::Enemies
