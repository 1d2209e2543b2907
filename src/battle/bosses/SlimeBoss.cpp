/*
 * Moves the ball's launch point as attacks start, and holds the player once they touch this
 * object. _eatenPlayer ties the steps together: while it is set, the launch point stays at
 * eatenAimPosition and further contacts are ignored. The death of the Enemy on the same object
 * clears it and lets the player go, and the next attack returns to the regular positions.
 */
#include "battle/bosses/SlimeBoss.h"

#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/NubbinBattleAnimationController.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Battle {
namespace {

constexpr float RELEASE_DELAY = 0.3f;
constexpr float RIGHTING_TIME = 0.3f;
constexpr float DROP_TIME = 0.4f;
constexpr float MELT_DELAY = 0.5f;
constexpr float MELT_TIME = 1.3f;

}  // namespace

void SlimeBoss::Describe(Fields<SlimeBoss>& fields) {
    fields.Add("regularAimPositions", &SlimeBoss::regularAimPositions)
        .Add("eatenAimPosition", &SlimeBoss::eatenAimPosition)
        .Add("playerEatTime", &SlimeBoss::playerEatTime)
        .Add("playerOffset", &SlimeBoss::playerOffset)
        .Add("playerRotation", &SlimeBoss::playerRotation);
}
REGISTER_TYPE(SlimeBoss);

void SlimeBoss::OnActivated() {
    Listen(Enemies::Enemy::OnEnemyDamaged, &SlimeBoss::HandleEnemyDamaged);
    Listen(BattleController::OnAttackStarted, &SlimeBoss::UpdatePachinkoPos);
}

void SlimeBoss::UpdatePachinkoPos() {
    Vec2& launchPoint = Scenes::Find<BattleController>()->pachinkoBallSpawnLocation;
    if (_eatenPlayer) {
        launchPoint = eatenAimPosition;
    } else if (!regularAimPositions.empty()) {
        // The index starts at -1, so the first move takes entry 0; three positions give 0, 1, 2,
        // 0. It stands still while the player is held, so the round later resumes where it
        // stopped.
        _lastRegularPositionIndex = (_lastRegularPositionIndex + 1) % static_cast<int>(regularAimPositions.size());
        launchPoint = regularAimPositions[_lastRegularPositionIndex];
    }
}

void SlimeBoss::OnTriggerEntered(Collider& other) {
    if (!other.Object().HasTag("Player") || _eatenPlayer || Get<Enemies::Enemy>()->IsDead()) return;
    _eatenPlayer = other.Object();
    // Read before the tween moves the player, because the release brings them back to this height.
    _originalY = _eatenPlayer->Position().y;
    Tweens::Move(_eatenPlayer, _eatenPlayer->Position() + playerOffset, playerEatTime);
    Tweens::Rotate(_eatenPlayer, playerRotation, playerEatTime);
    _eatenPlayer->GetInChildren<Animator>()->SetBool("eaten", true);
    _eatenPlayer->GetInChildren<NubbinBattleAnimationController>()->EatenBySlimeBoss = true;
    UpdatePachinkoPos();
}

void SlimeBoss::HandleEnemyDamaged(Ref<Enemies::Enemy> enemy, float) {
    if (enemy != Get<Enemies::Enemy>() || !enemy->IsDead() || !_eatenPlayer) return;
    // Cleared at once, so another damage event for the dead enemy cannot release the player a
    // second time.
    const auto player = std::exchange(_eatenPlayer, nullptr);
    Tweens::Rotate(player, 0, RIGHTING_TIME)->Delayed(RELEASE_DELAY);
    Tweens::MoveY(player, _originalY, DROP_TIME)->Delayed(RELEASE_DELAY);
    player->GetInChildren<Animator>()->SetBool("eaten", false);
    // The player is down after 0.3 + 0.4 = 0.7 seconds, while the body fades from 0.5 to 1.8
    // seconds.
    Tweens::Fade(Get<SpriteRenderer>(), 0, MELT_TIME)->Delayed(MELT_DELAY);
}

}  // namespace Battle
