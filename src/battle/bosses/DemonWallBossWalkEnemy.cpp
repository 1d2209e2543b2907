/*
 * Drives a boss that swallows fodder enemies on its way and, in the end, the player. Move looks
 * for fodder first and walks on only when none is in reach; MeleeAttack plays a similar scene with
 * the player and ends in a huge unblockable blow. Both take the sprite mask's position as the
 * mouth. Emotes and the player's walk run as routines beside the main one, so their delays have to
 * fit together.
 */
#include "battle/bosses/DemonWallBossWalkEnemy.h"

#include "battle/flow/Emoter.h"
#include "battle/spawning/EnemyManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace Battle::Enemies {
namespace {

/// Seconds for which the fodder stands and trembles before it sets off.
constexpr float FODDER_HESITATION = 1;
constexpr float SWALLOW_DAMAGE = 2000;

// Multiplying keeps the size and works for either facing: (2, 2, 1) becomes (-2, 2, 1), and a
// second call restores it.
void Mirror(SceneObject& object) { object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1)); }

}  // namespace

void DemonWallBossWalkEnemy::Describe(Fields<DemonWallBossWalkEnemy>& fields) {
    fields.Base<WalkEnemy>()
        .Add("_enemyEatDistance", &DemonWallBossWalkEnemy::_enemyEatDistance)
        .Add("_enemyCanvasFadeTime", &DemonWallBossWalkEnemy::_enemyCanvasFadeTime)
        .Add("_emoteDisplayDelay", &DemonWallBossWalkEnemy::_emoteDisplayDelay)
        .Add("_enemyEmoteTime", &DemonWallBossWalkEnemy::_enemyEmoteTime)
        .Add("_timeFromEmoteStartToFlip", &DemonWallBossWalkEnemy::_timeFromEmoteStartToFlip)
        .Add("_nubbinStartWalkDelay", &DemonWallBossWalkEnemy::_nubbinStartWalkDelay)
        .Add("_nubbinWalkIntoMouthTime", &DemonWallBossWalkEnemy::_nubbinWalkIntoMouthTime);
}
REGISTER_TYPE(DemonWallBossWalkEnemy);

void DemonWallBossWalkEnemy::OnCreated() {
    WalkEnemy::OnCreated();
    _spriteMask = GetInChildren<SpriteMask>();
}

bool DemonWallBossWalkEnemy::Move(Vec3 position, int slotIndex) {
    const auto fodder = FindFodderInReach();
    if (!fodder) return WalkEnemy::Move(position, slotIndex);
    Run(EatFodderEnemy(fodder));
    return false;
}

Ref<FodderEnemy> DemonWallBossWalkEnemy::FindFodderInReach() const {
    const auto distanceTo = [this](Ref<FodderEnemy> fodder) {
        return std::abs(fodder->Object().Position().x - Object().Position().x);
    };
    const auto herd = Scenes::FindAll<FodderEnemy>();
    const auto nearest = std::ranges::min_element(herd, {}, distanceTo);
    // The distance is horizontal and counts on both sides. With no fodder at all, min_element
    // returns end(), which has to be ruled out before nearest is read.
    return nearest != herd.end() && distanceTo(*nearest) <= _enemyEatDistance ? *nearest : nullptr;
}

Routine DemonWallBossWalkEnemy::EatFodderEnemy(Ref<FodderEnemy> fodder) {
    CurrentlyActing = true;
    fodder->FadeOutCanvas(_enemyCanvasFadeTime);
    _anim->Trigger("open_mouth");
    Run(WaitAndDisplayEmote(fodder->Get<Emoter>()));
    co_await Seconds(_timeFromEmoteStartToFlip + FODDER_HESITATION);

    // The call returns the length of the walk in seconds, so the fodder is removed only when it
    // has arrived.
    co_await Seconds(fodder->ForceMoveToPoint(_spriteMask->Object().Position()));
    enemyManager()->RemoveEnemy(fodder);
    fodder->Object().Destroy();

    _anim->Trigger("close_mouth");
    co_await AwaitClipEvent(&_animationHasFinished);
    // Cleared so that a later wait on this flag does not pass at once.
    _animationHasFinished = false;
    CurrentlyActing = false;
}

Routine DemonWallBossWalkEnemy::WaitAndDisplayEmote(Ref<Emoter> emoter) {
    co_await Seconds(_emoteDisplayDelay);
    emoter->ShowEmote(Emoter::Emote::EXCLAMATION, _enemyEmoteTime);
}

// The action never ends: the player's death ends the battle.
Routine DemonWallBossWalkEnemy::MeleeAttack() {
    CurrentlyActing = true;
    const auto health = Scenes::Find<PlayerHealthController>();
    _anim->Trigger("open_mouth");
    Run(WaitAndDisplayEmote(health->GetInChildren<Emoter>()));
    Run(NubbinStartRunning(health->Object()));
    co_await AwaitClipEvent(&_animationHasFinished);

    // The player sets off after _nubbinStartWalkDelay and walks for _nubbinWalkIntoMouthTime,
    // while this wait begins at the clip's event. With 0.5 and 2 seconds the player arrives at
    // 2.5, and the blow falls 1.5 after the event, so the two meet if the event comes at 1.
    co_await Seconds(_nubbinWalkIntoMouthTime - _nubbinStartWalkDelay);
    health->DealUnblockableDamage(SWALLOW_DAMAGE, false);
    _anim->Trigger("close_mouth");
}

Routine DemonWallBossWalkEnemy::NubbinStartRunning(Ref<SceneObject> player) {
    co_await Seconds(_nubbinStartWalkDelay);
    Mirror(*player);
    // Mirrored twice, the player's texts stay readable.
    if (const auto canvas = player->GetInChildren<Canvas>()) Mirror(canvas->Object());
    player->GetInChildren<Animator>()->SetBool("moving", true);
    // InBack draws the player back a little before the run towards the mouth.
    Tweens::MoveX(player, _spriteMask->Object().Position().x, _nubbinWalkIntoMouthTime)->Eased(Ease::InBack);
}

}  // namespace Battle::Enemies
