// Drawing an orb, and discarding it.

#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackBehaviours.h"
#include "battle/attacks/AttackManager.h"
#include "battle/attacks/SelfDamage.h"
#include "battle/flow/BattleController.h"
#include "battle/spawning/EnemyManager.h"
#include "board/abilities/MagnetBehavior.h"
#include "board/abilities/OrbMarkers.h"
#include "board/abilities/PersistentOrb.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegManager.h"
#include "board/prediction/TrajectorySimulation.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/inventory/GameBlockingWindow.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "run/deck/DeckManager.h"
#include "run/health/PlayerHealthController.h"
#include "run/relics/RelicManager.h"

using namespace Battle::Attacks;
using namespace Battle::Pachinko::BallBehaviours;
using Battle::Pachinko::PersistentOrb;
using Relics::RelicEffect;

namespace {
/// The share of its size at which a drawn orb appears.
constexpr float STARTING_SCALE = 0.05f;
constexpr float REDUCED_SELF_DAMAGE_SHARE = 0.5f;
}  // namespace

void BattleController::DrawBall() {
    // These early returns come before the old orb is destroyed, so a refused draw leaves the orb
    // in play as it was.
    if (_enemyManager->EnemiesActing || HasEnded() || IsNavigating()) return;
    DestroyCurrentBall();

    const auto drawn = _deckManager->DrawBall();
    if (!drawn) {
        // With nothing to draw, the turn passes on to the enemies' half instead of waiting for a
        // shot that can't come.
        Enter(BattleState::AWAITING_ENEMY_MOVEMENT);
        return;
    }

    // PlaceBall() sets _activePachinkoBall, which all the steps below work on, so it has to come
    // first.
    PlaceBall(drawn, pachinkoBallSpawnLocation, _previousAimVector);
    _activePachinkoBall->Get<Attack>()->CopyValuesFromDeckAttack(drawn->Get<Attack>());
    // RemoveOrbFromDeck() sets this flag to act once per drawn orb, so each draw has to clear it.
    _activeOrbLeftDeck = false;
    NotePersistence();
    // Arming runs beside the rest of the setup: the orb is visible at once but can't be fired
    // until it has grown and the state is AWAITING_SHOT.
    Run(ArmWhenDue(_activePachinkoBall, ScaleIn(_activePachinkoBall)));
    InitializeAttack(_activePachinkoBall);
    ResolveMagnetBehavior(*_activePachinkoBall, *_relicManager);
    CheckForForcedCritical();
    PreviewSelfDamage();
    OnBallCreationComplete();
}

void BattleController::PlaceBall(Ref<SceneObject> orb, Vec2 position, Vec2 aim) {
    _activePachinkoBall = Instantiate(orb, {.position = Vec3(position, 0), .rotation = 0});
    _activePachinkoBall->SetActive(true);
    // The preview of the path stays off until ArmBallForShot() turns it on.
    _activePachinkoBall->Get<TrajectorySimulation>()->SetEnabled(false);

    const auto ball = _activePachinkoBall->Get<PachinkoBall>();
    ball->Init(_relicManager, aim, _predictionManager, _playerStatusEffectController);
    // The limiter needs the aim before rotation as well as the rotation, since the rotation has
    // moved on since the last shot.
    if (_relicManager->RelicEffectActive(RelicEffect::AIM_LIMITER)) {
        ball->InitAimLimiterValues(_previousNonRotatedAimVector, _currentAimLimiterRotation);
    }
}

Ref<Tween> BattleController::ScaleIn(Ref<SceneObject> ball) {
    // The full size is read before the tween starts, as the tween overwrites the scale, beginning
    // at a twentieth of it.
    const Vec3 size = ball->LocalScale();
    return Tweens::Scale(ball, size, BALL_DRAW_ANIM_TIME)->From(size * STARTING_SCALE)->Eased(Ease::InOutSine);
}

/// An orb may be drawn while a wave enters or the enemies have a free turn; it must not be fired into those.
Routine BattleController::ArmWhenDue(Ref<SceneObject> ball, Ref<Tween> scaleIn) {
    while (ball && (scaleIn || CurrentBattleState != BattleState::AWAITING_SHOT)) co_await NextFrame();
    // The wait also ends when the orb is destroyed. A discard may have put another orb in play
    // meanwhile, and that one has its own routine to arm it.
    if (ball && ball == _activePachinkoBall) ArmBallForShot();
}

void BattleController::ArmBallForShot() {
    const auto ball = _activePachinkoBall->Get<PachinkoBall>();
    SetMultiballLevel(*ball, *_relicManager);
    ball->Arm();
    ball->SetTrajectorySimulationRadius();
    ball->Get<TrajectorySimulation>()->SetEnabled(true);
}

// The difference between the level and the remaining persistence counts the present shot as taken.
// At level 3, a remainder of 2 is the first shot and stores 2; a remainder of 1 is the second,
// stores 1 and marks a bonus shot. An orb without persistence stores -1. RemoveOrbFromDeck() and
// the cleanup at the end of the turn rely on these values.
void BattleController::NotePersistence() {
    const auto orb = _activePachinkoBall->Get<PersistentOrb>();
    const int shotsTaken = orb ? orb->modifiedPersistLevel() - orb->remainingPersistence : 0;
    currentBallPersistLevel = shotsTaken > 0 ? orb->remainingPersistence : -1;
    currentBallIsPersistBonusOrb = shotsTaken > 1;
}

void BattleController::InitializeAttack(Ref<SceneObject> orb) {
    // The extra behaviour goes on before the attack is initialized, so that it is already part of
    // the orb by then.
    if (_relicManager->RelicEffectActive(RelicEffect::RANDOM_STATUS_EFFECT_ON_HIT)) {
        orb->Add<AttackBehaviours::AddRandomStatusEffectOnHit>();
    }
    const auto attack = orb->Get<Attack>();
    _attackManager->Initialize(attack, _enemyManager, *_pegManager);
    attack->Initialize(_playerTransform->Position() + _playerTransformOffset, MakeAttackContext());
}

void BattleController::SetMultiballLevel(PachinkoBall& ball, const Relics::RelicManager& relics) {
    const auto splits = ball.Get<Multiball>();
    // The level is set afresh rather than added to, so arming an orb twice doesn't raise it twice.
    // An orb that doesn't split starts at 0 and can still gain the relic's level.
    ball.multiballLevel = splits ? splits->multiballLevel : 0;
    if (relics.RelicEffectActive(RelicEffect::MATRYOSHKA)) {
        ball.multiballLevel += Relics::RelicManager::MATRYOSHKA_MULTIBALL_LEVEL;
    }
}

// The relic gives a magnet to an orb that has none and puts its own times on one that has. Without
// the relic, an existing magnet is initialized with zeros.
void BattleController::ResolveMagnetBehavior(SceneObject& orb, const Relics::RelicManager& relics) {
    auto magnet = orb.Get<MagnetBehavior>();
    if (relics.RelicEffectActive(RelicEffect::PEG_MAGNET)) {
        if (!magnet) magnet = orb.Add<MagnetBehavior>();
        magnet->Initialize(MagnetBehavior::MAGNET_FULL_STR_TIME, MagnetBehavior::MAGNET_WEAKENING_TIME);
    } else if (magnet) {
        magnet->Initialize(0, 0);
    }
}

// An orb that spares crit pegs plays with a crit already active; any other orb starts without one.
// At the end of a turn this can run twice in a row, once from DrawBall() and once after it, and
// the criticalActive() test keeps the second call from adding another crit.
void BattleController::CheckForForcedCritical() {
    if (!_activePachinkoBall) return;
    const auto sparing = _activePachinkoBall->Get<DontPopSpecialPegsOnHit>();
    if (!sparing || sparing->dontPopTheseTypes != Peg::PegType::CRIT) {
        _criticalHitCount = 0;
        onCriticalHitDeactivated();
    } else if (!criticalActive()) {
        ActivateCrit();
    }
}

void BattleController::PreviewSelfDamage() {
    const auto cost = _activePachinkoBall->Get<AttackDamagesSelf>();
    float damage = cost ? cost->selfDamage : 0;
    if (_relicManager->RelicEffectActive(RelicEffect::REDUCE_ORB_SELF_DAMAGE)) {
        // Halves are rounded down, so a cost of 5 shows as 2, and a cost of 1 becomes 0 and hides
        // the preview.
        damage = std::floor(damage * REDUCED_SELF_DAMAGE_SHARE);
    }
    if (damage > 0) {
        _playerHealthController->ShowSelfDamagePreview(damage);
    } else {
        _playerHealthController->HideSelfDamagePreview();
    }
}

// Discarding

int BattleController::MaxDiscardedShots() const {
    if (!_relicManager) return 1;
    const int usual = _relicManager->RelicEffectActive(RelicEffect::NO_DISCARD) ? 0 : 1;
    return usual + (_relicManager->RelicEffectActive(RelicEffect::ADDITIONAL_DISCARD) ? 1 : 0);
}

bool BattleController::CanDiscard() const {
    // The test for an orb has to stand before the access to its PachinkoBall, since no orb may be
    // in play.
    return NumShotsDiscarded < MaxDiscardedShots() && _activePachinkoBall &&
           _activePachinkoBall->Get<PachinkoBall>()->available() && !DeckInfoManager::populatingDisplayOrb &&
           !NubbinUI::GameBlockingWindow::windowOpen();
}

void BattleController::AttemptOrbDiscard() {
    if (CurrentBattleState != BattleState::AWAITING_SHOT) return;
    // The relic that forbids discards shows itself as the reason.
    if (NumShotsDiscarded >= MaxDiscardedShots()) _relicManager->AttemptUseRelic(RelicEffect::NO_DISCARD);
    if (!CanDiscard()) return;

    const auto ball = _activePachinkoBall->Get<PachinkoBall>();
    Get<AudioSource>()->PlayOneShot(_discardOrbClip);
    // The cost is paid before the discard takes effect. If it ends the battle, the orb is gone as
    // well, so nothing after the next check may run.
    if (const auto cost = ball->Get<DamageSelfOnDiscard>()) DamageOrHealPlayer(cost->selfDamage, !cost->unblockable);
    if (HasEnded()) return;

    // The aim is saved while the orb still exists; PlaceBall() hands it to the next one, so the
    // player's aim carries over.
    _previousAimVector = ball->aimVector();
    _previousNonRotatedAimVector = ball->preRotatedAimVector();
    ++NumShotsDiscarded;
    if (ball->Has<RefreshBoardOnDiscard>()) ResetField();
    if (ball->Has<ShuffleSpecialPegsOnDiscard>()) _pegManager->ShuffleSpecialPegs(true);
    OnOrbDiscarded();
    _deckManager->ClearCurrentPersistCharges(ball->Get<PersistentOrb>());

    // An empty pile means a reload, which may hand turns to the enemies. In the other case
    // DrawBall() destroys the old orb itself.
    if (_deckManager->shuffledDeck.empty()) {
        DestroyCurrentBall();
        StartReloading();
    } else {
        DrawBall();
    }
}

// The sign decides: 3 hurts the player by 3, -3 heals by 3, and 0 does nothing. A heal ignores the
// blockable flag.
void BattleController::DamageOrHealPlayer(float damage, bool blockable) {
    if (damage > 0) {
        _playerHealthController->DealSelfDamage(damage, blockable,
                                                Battle::PlayerHealthController::DamageSource::ORB_SELF);
    } else if (damage < 0) {
        _playerHealthController->Heal(-damage);
    }
}

// The orb in play

void BattleController::RemoveOrbFromDeck() {
    // Every split copy of a fragile orb reports its own breaking, but they stand for one orb of the deck.
    if (!_activePachinkoBall || currentBallIsPersistBonusOrb || std::exchange(_activeOrbLeftDeck, true)) return;
    // The orb leaves both the battle deck and the deck itself, whereas an orb that is merely
    // exhausted leaves just the battle deck.
    _deckManager->RemoveOrbFromBattleDeck(_activePachinkoBall);
    _deckManager->RemoveSpecifiedOrbFromDeck(_activePachinkoBall);
}

void BattleController::DestroyCurrentBall() {
    // The member is cleared before the orb is destroyed, so whatever reacts to the destruction
    // finds no orb in play. A second call finds null and does nothing.
    const auto orb = std::exchange(_activePachinkoBall, nullptr);
    if (!orb) return;
    orb->Get<PachinkoBall>()->DestroyMultiballs();
    orb->Destroy();
}

// The drawn orb has priority. If it is gone or already awaiting results, another tagged ball that
// is still moving, such as a split copy, takes its place. The result is null when no such ball
// exists.
Ref<SceneObject> BattleController::FindActivePachinkoBall() const {
    const auto isInPlay = [](const Ref<SceneObject>& orb) {
        const auto ball = orb ? orb->Get<PachinkoBall>() : nullptr;
        return ball && !ball->IsAwaitingResults();
    };
    if (isInPlay(_activePachinkoBall)) return _activePachinkoBall;
    for (const auto& orb : Scenes::FindAllWithTag("PachinkoBall")) {
        if (isInPlay(orb)) return orb;
    }
    return nullptr;
}
