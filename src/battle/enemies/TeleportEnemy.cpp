/*
 * Moves an enemy by vanishing and reappearing. It charges on one call of Move and teleports on the
 * next; after a close attack the end-of-turn cleanup sends it back to the farthest empty ground
 * slot. Both teleports raise an event with the slot that was left, and SpawnEnemyAfterTeleport
 * listens to them to fill that slot.
 */
#include "battle/enemies/TeleportEnemy.h"

#include "battle/spawning/EnemyManager.h"
#include "platform/animation/Animator.h"

namespace {

/// Farther than any row is long.
constexpr int ANY_DISTANCE = 99;

}  // namespace

void TeleportEnemy::Describe(Fields<TeleportEnemy>& fields) {
    fields.Base<Enemy>().Method("PreMoveVanishFinished", &TeleportEnemy::PreMoveVanishFinished);
}
REGISTER_TYPE(TeleportEnemy);

void TeleportEnemy::OnActivated() {
    Enemy::OnActivated();
    FreeMovement = true;
    MaxMovement = ANY_DISTANCE;
}

bool TeleportEnemy::Move(Vec3 targetPos, int slotIndex) {
    // Only slot 0 is accepted as a goal; for others the charge stays as it is.
    if (!TryLeaveSlot() || slotIndex != 0) return false;
    // Each accepted call flips the charge: the first sets it and returns false, the second clears
    // it and goes on to the teleport.
    SetChargingMove(!_chargingMove);
    if (_chargingMove) return false;

    _anim->Trigger("vanish");
    // The slot is looked up now, before the vanishing is awaited, so that the event can name the
    // one that was left.
    Run(MoveAtEndOfVanishAnimation(targetPos, enemyManager()->GetSlotIndexForGroundEnemy(this)));
    return true;
}

void TeleportEnemy::SetChargingMove(bool charging) {
    _chargingMove = charging;
    _anim->SetBool("move_charge", charging);
}

Routine TeleportEnemy::MoveAtEndOfVanishAnimation(Vec3 targetPos, int slotLeft) {
    CurrentlyActing = true;
    co_await AwaitVanishing();
    TeleportingForward(slotLeft);
    Object().SetPosition(targetPos);
    if (_anim->GetBool("is_emerging_enemy")) co_await AwaitAnimationAnew();
    EndAction(true);
}

Routine TeleportEnemy::AwaitVanishing() {
    _preMoveVanishFinished = false;
    // A hit while it digs in flinches it before the clip reports, and then it moves at once.
    return AwaitClipEvent(&_preMoveVanishFinished, true);
}

// A stunned enemy keeps its charge; otherwise an attack drops it, and the next Move has to charge
// anew.
void TeleportEnemy::Attack(int range, Vec3 targetPos) {
    if (IsStunned()) return;
    Enemy::Attack(range, targetPos);
    SetChargingMove(false);
    if (range <= 1) _meleeAttackedThisTurn = true;
}

void TeleportEnemy::DoEndOfTurnCleanup() {
    // Reading the flag also clears it, so one close attack leads to one retreat at most.
    if (!std::exchange(_meleeAttackedThisTurn, false)) return;
    // With Thorned the enemy stays where it is and only plays the animation.
    if (HasEffect(Battle::Enemies::StatusEffectType::Thorned)) {
        PlayThornedAnimation();
    } else {
        Run(MoveBack());
    }
}

Routine TeleportEnemy::MoveBack() {
    CurrentlyActing = true;
    CleanupHasFinished = false;
    PlayAnimation("vanish_back");
    co_await AwaitVanishing();

    const int slotLeft = enemyManager()->GetSlotIndexForGroundEnemy(this);
    const Vec3 destination = enemyManager()->MoveEnemyToFarthestEmptyGroundSlot(this);
    // An unchanged slot means that no move was made, so no event is raised and the enemy reappears
    // in place.
    if (enemyManager()->GetSlotIndexForGroundEnemy(this) != slotLeft) {
        TeleportingBack(slotLeft);
        Object().SetPosition(destination);
    }

    co_await AwaitAnimationAnew();
    EndAction(false);
    CleanupHasFinished = true;
}

namespace Battle::Enemies {

void SpawnEnemyAfterTeleport::Describe(Fields<SpawnEnemyAfterTeleport>& fields) {
    fields.Add("enemyToSpawn", &SpawnEnemyAfterTeleport::enemyToSpawn);
}
REGISTER_TYPE(SpawnEnemyAfterTeleport);

void SpawnEnemyAfterTeleport::OnActivated() {
    const auto teleporter = Get<TeleportEnemy>();
    Listen(teleporter->TeleportingForward, &SpawnEnemyAfterTeleport::EnemyTeleported);
    Listen(teleporter->TeleportingBack, &SpawnEnemyAfterTeleport::EnemyTeleported);
}

Routine SpawnEnemyAfterTeleport::InstantiateEnemy(int slot) {
    // TeleportingForward and TeleportingBack are raised before the teleporter's position is set;
    // by the end of the frame it has moved away.
    co_await EndOfFrame();
    const auto teleporter = Get<TeleportEnemy>();
    const auto roster = teleporter->enemyManager();
    // The slot may be filled by then, and in that case nothing is spawned.
    if (!roster->IsGroundSlotClear(slot)) co_return;
    roster->AddEnemy(teleporter->Summon(enemyToSpawn->Object(), roster->GetSpawnPointForGroundSlot(slot)), slot);
}

}  // namespace Battle::Enemies
