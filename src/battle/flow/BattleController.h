#pragma once

#include <memory>

#include "battle/attacks/ShotTally.h"
#include "board/pegs/Peg.h"
#include "platform/content/Call.h"
#include "platform/core/ClassWide.h"
#include "platform/scene/Component.h"

class AudioClip;
class Bomb;
class DamageCountDisplay;
class DeckManager;
class EnemyManager;
class NubbinBattleAnimationController;
class PachinkoBall;
class PegLayout;
class PredictionManager;
class Spawner;
class Tween;
namespace Battle {
class PegManager;
class PlayerHealthController;
class PostBattleController;
class ScreenShaker;
class TargetingManager;
}  // namespace Battle
namespace Battle::Attacks {
class Attack;
struct AttackContext;
class AttackManager;
class BombLob;
}  // namespace Battle::Attacks
namespace Battle::Enemies {
class Enemy;
}
namespace Battle::StatusEffects {
class PlayerStatusEffectController;
class StatusEffectData;
}  // namespace Battle::StatusEffects
namespace Data {
class MapDataBattle;
struct StarterSpawn;
struct WaveGroup;
}  // namespace Data
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
enum class RelicEffect;
class RelicManager;
}  // namespace Relics

/// Runs one battle from the first spawn to victory or defeat, one state a frame. Its topics lie in files of their own:
/// Setup, Turn, Draw, Shot, Board, Bombs and Navigation.
class BattleController : public Component {
public:
    enum class BattleState {
        SHOULD_SPAWN = 0,
        SPAWNING = 1,
        AWAITING_SHOT = 2,
        AWAITING_SHOT_COMPLETION = 3,
        ATTACKING = 4,
        THROW_BOMBS = 5,
        AWAITING_ENEMY_MOVEMENT = 6,
        AWAITING_ENEMY_CLEANUP = 7,
        AWAITING_POST_BATTLE_CONTROLLER = 8,
        NAVIGATION = 9,
        NAVIGATION_COMPLETE = 10,
        RELOAD_EFFECTS = 11,
        RELOAD_CORE = 12,
        PRE_ATTACK_SPAWN_CHECK = 13,
        DO_ATTACK = 14,
        AWAITING_STATUS_EFFECT_ANIMATIONS = 15
    };

    /// Seconds in which a drawn orb grows to its size.
    static constexpr float BALL_DRAW_ANIM_TIME = 0.4f;
    /// Seconds between the repeats of a multiple hit.
    static constexpr float MULTIHIT_DISPLAY_DELAY = 0.22f;

    static inline BattleState& CurrentBattleState = ClassWide(BattleState::SHOULD_SPAWN);
    static inline bool& BattleActive = ClassWide(false);
    /// The shots left to the persistent orb in play; -1 for any other orb.
    static inline int& currentBallPersistLevel = ClassWide(0);
    static bool criticalActive() { return _criticalHitCount > 0; }

    static inline Event<> OnBattleStarted;
    static inline Event<> OnBallCreationComplete;
    static inline Event<> OnOrbDiscarded;
    static inline Event<> onCriticalHitActivated;
    static inline Event<> onCriticalHitDeactivated;
    static inline Event<> onRefreshPotionActivated;
    /// Asks for one more plain hit in the current shot, shown at that position.
    static inline Event<Vec3> OnAdditionalBasicPegRequested;
    static inline Event<> OnBombThrown;
    static inline Event<> OnBombDetonated;
    static inline Event<> OnAttackStarted;
    static inline Event<> OnPlayerAttackComplete;
    /// Carries `currentBallPersistLevel` less 1.
    static inline Event<int> onOrbAttackEnded;
    static inline Event<> OnTurnComplete;
    static inline Event<> OnReloadStarted;
    static inline Event<float> OnPlayerSelfDamageHealthLost;
    /// In victory and in defeat.
    static inline Event<> OnBattleEnded;
    static inline Event<> OnVictory;

    static void Describe(Fields<BattleController>& fields);

    BattleController();
    ~BattleController() override;

    Ref<::PredictionManager> PredictionManager() const { return _predictionManager; }
    Ref<Battle::PlayerHealthController> PlayerHealthController() const { return _playerHealthController; }
    Ref<Battle::Attacks::AttackManager> attackManager() const { return _attackManager; }
    Ref<PegLayout> pegLayout() const { return _pegLayout; }
    /// Null until the battle has built its board.
    Battle::PegManager* pegManager() const { return _pegManager.get(); }
    Ref<SceneObject> activePachinkoBall() const { return _activePachinkoBall; }

    // The turn

    /// True while the shot plays on the board, also when a wave enters meanwhile.
    static bool AwaitingShotCompletion();
    bool CheckIfAllEnemiesAreDead();
    void EnemyTurnComplete();
    void ResolvePlayerStatusEffects();
    void TriggerVictory();
    void EndBattle();

    // The shot

    /// What the relics make of a drawn orb's magnet: an orb out of a battle is set so too, to fly as it would here.
    static void ResolveMagnetBehavior(SceneObject& orb, const Relics::RelicManager& relics);
    /// The splits that an orb starts its shot with.
    static void SetMultiballLevel(PachinkoBall& ball, const Relics::RelicManager& relics);
    /// One weight for each counted hit of the current shot.
    std::vector<float>& damageAmounts() { return _damageAmounts; }
    int NumPegsHit() const { return static_cast<int>(_damageAmounts.size()); }
    float damageMultiplier() const;
    void AddDamageMultiplier(float factor) { _damageMultipliers.push_back(factor); }
    void AddPeg(float multiplier, int bonus);
    /// Counts a hit that no peg made, and shows the running damage; at the orb, when the position is zero.
    void GrantAdditionalBasicPeg(Vec3 position, float multiplier, int bonus);
    void GrantAdditionalBasicPegSimple(Vec3 position) { GrantAdditionalBasicPeg(position, 1, 0); }
    void ActivateCrit();
    void IncreaseAimLimiterRotation();
    int MaxDiscardedShots() const;
    /// The orb in play, or else one of its split copies that still flies.
    Ref<SceneObject> FindActivePachinkoBall() const;
    int bombsThrownThisBattleRegular() const { return _bombsThrownThisBattleRegular; }
    int bombsThrownThisBattleRigged() const { return _bombsThrownThisBattleRigged; }

    // The board

    /// For layouts that make their pegs after the battle has started.
    void AddPegs(const std::vector<Ref<Peg>>& pegs);
    void AddBombs(const std::vector<Ref<Bomb>>& bombs);
    /// Brings the popped pegs back.
    void ResetField(bool initialAssignment = false);
    Routine ResetFieldAtEndOfFrame(bool shufflePegs);
    void RemoveClearedPegs();
    void CheckPegboardClearedAchievement();

    // The shot that picks the next room

    bool IsNavigating() const { return CurrentBattleState == BattleState::NAVIGATION; }
    void PreparePegsForNavigation();
    void ArmNavigationBall();
    void ResetNavigationAfterFailure();
    void NavigationSuccessful() { CurrentBattleState = BattleState::NAVIGATION_COMPLETE; }

    /// How often the player has lost health by their own doing in this battle.
    int selfDamageCount = 0;
    int NumShotsDiscarded = 0;
    bool currentBallIsPersistBonusOrb = false;
    Vec2 pachinkoBallSpawnLocation{0, 0};
    float BombScreenshakeMod = 0.8f;
    BoundEvent<> OnDeckShuffled;

private:
    // Setup
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstRun() override { Run(StartBattle()); }
    void OnDeactivated() override;
    Ref<SceneObject> BuildRoom(const Data::MapDataBattle& room);
    Ref<SceneObject> BuildDebugRoom();
    void CycleDebugBoard();
    void CreateSpawners();
    void BuildBoard(Ref<SceneObject> frame);
    void FindPlayer();
    void ListenToBoard();
    Routine StartBattle();
    int BattleGold();
    /// From the top down.
    std::vector<Ref<Battle::Attacks::Attack>> AttacksInDrawPile() const;
    Battle::Attacks::AttackContext MakeAttackContext() const;

    // Turn
    void OnUpdate() override;
    void StepState();
    /// Changes the state, unless the battle has ended in the meantime.
    void Enter(BattleState state);
    void RequestSpawns();
    void AwaitSpawns();
    void SpawnThen(BattleState next);
    void AwaitShotCompletion();
    void FollowShotInFlight();
    void ChooseBombsOrAttack();
    void StartAttacking();
    void AwaitAttack();
    void AwaitEnemyMovement();
    void AwaitStatusEffects();
    void AwaitEnemyCleanup();
    void DoEndOfTurnBattleCleanup();
    void ChooseShuffleOrDrawAtEndOfTurn();
    void ReplaceSpentRefreshPegs();
    int GetResetPegIndex() const;
    /// True when the reload costs the player no turn.
    bool StartReloading();
    void ApplyReloadEffects();
    void Reload();
    void ShuffleDeck();
    void ApplyStatChangesToOrbsOnReload();
    void SweepDeadEnemies();
    void HandleEnemyDestruction(Ref<Battle::Enemies::Enemy> enemy);
    void HandlePlayerSelfDamageHealthLost(float amount);
    bool IsWon() { return _victoryTriggeringEnemyKilled || CheckIfAllEnemiesAreDead(); }
    bool CheckVictory();
    bool HasEnded() const { return CurrentBattleState == BattleState::AWAITING_POST_BATTLE_CONTROLLER; }
    bool IsPlayerDead() const;
    Routine WaitForVictoryBlockers();
    void CompleteVictory();

    // Draw
    void HandleShuffleAnimComplete() { DrawBall(); }
    void DrawBall();
    void PlaceBall(Ref<SceneObject> orb, Vec2 position, Vec2 aim);
    static Ref<Tween> ScaleIn(Ref<SceneObject> ball);
    Routine ArmWhenDue(Ref<SceneObject> ball, Ref<Tween> scaleIn);
    void ArmBallForShot();
    void NotePersistence();
    void InitializeAttack(Ref<SceneObject> orb);
    void CheckForForcedCritical();
    void PreviewSelfDamage();
    void AttemptOrbDiscard();
    bool CanDiscard() const;
    void DamageOrHealPlayer(float damage, bool blockable);
    void RemoveOrbFromDeck();
    void DestroyCurrentBall();

    // Shot
    void ShotFired(Vec2 aimVector);
    void SpendFiredOrb();
    void ApplyHealthChangesOnFire();
    float BoostedHitWeight(float weight);
    Battle::Attacks::ShotTally CurrentTally() const;
    void HandlePegActivated(Peg::PegType type, Ref<Peg> peg);
    /// Each gives whether the hit is critical.
    bool CountActivation(Peg::PegType type, Peg& peg);
    bool CountRefreshPeg(Peg& peg);
    bool CountCritPeg(Peg& peg);
    void ShowCrit(Vec2 position);
    void ShowRunningDamage(Vec2 position);
    void HandlePegMultihit(Peg::PegType type, Ref<Peg> peg, int level) { Run(MultihitRoutine(type, peg, level)); }
    Routine MultihitRoutine(Peg::PegType type, Ref<Peg> peg, int level);
    void HandlePachinkoBallWallBounce(Vec3 position);
    void HandlePachinkoBallBouncerBounce(Vec3 position);
    void CountBounce(Relics::RelicEffect relic, Vec3 position);
    void AdditionalPachinkoBallCreated();
    void HandlePachinkoBallDestroyed(Ref<PachinkoBall> ball);
    void HandleCoinCollected();
    void DoAttack();

    // Board
    void HandlePegAdded(Ref<SceneObject> object);
    void SettleDelayedDeathPegs();

    // Bombs
    void CheckRelicsForStartingBombCount();
    bool HasBombsToThrow() const { return _bombsToThrowRegular > 0 || _bombsToThrowRigged > 0; }
    void AwaitBombs();
    Routine ThrowAllBombs();
    void HandleLobPoint() { _lobPointReached = true; }
    void DoBombThrow(bool rigged, int totalThrown);
    void OnBombDeath(Ref<Battle::Attacks::BombLob> bomb);
    void BlastEnemy(Ref<Battle::Enemies::Enemy> enemy, float damage, float audioScale, bool rigged);
    float GetBombDamage(bool rigged);
    float GetRiggedBombSelfDamage() const;

    // Navigation
    void ArmNavigationBallForShot();
    Vec2 NavigationStart() const;

    static inline int& _criticalHitCount = ClassWide(0);

    // Authored
    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<DeckManager> _deckManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<Battle::StatusEffects::StatusEffectData> _statusEffectData;
    Ref<::PredictionManager> _predictionManager;
    Ref<Battle::PostBattleController> _postBattleController;
    Ref<SceneObject> _navigationOrb;
    Ref<SceneObject> _playerTransform;
    /// From the character's feet to where attacks and bombs leave its hand.
    Vec3 _playerTransformOffset{1, 0.5f, 0};
    Ref<SceneObject> _lastSlotSpawnLocation;
    Ref<SceneObject> _tossableBombPrefab;
    Ref<SceneObject> _tossableRiggedBombPrefab;
    Ref<AudioClip> _discardOrbClip;
    float _baseBombDamage = 50;
    float _dedoruzurBombDamage = 35;
    float _baseRiggedBombDamage = 150;
    float _dedoruzurRiggedBombDamage = 100;

    // The room. What is authored here serves when the scene is entered without one.
    std::vector<Ref<SceneObject>> _debugPegBoards;
    Ref<SceneObject> _debugBackground;
    Ref<PegLayout> _pegLayout;
    std::vector<Data::WaveGroup> _waveGroups;
    std::vector<Data::StarterSpawn> _starterSpawns;
    std::vector<Ref<SceneObject>> _pegboardInstances;
    std::size_t _pegboardCount = 0;

    // Found or made at the start
    Ref<EnemyManager> _enemyManager;
    Ref<Battle::Attacks::AttackManager> _attackManager;
    Ref<Battle::TargetingManager> _targetingManager;
    Ref<DamageCountDisplay> _damageCountDisplay;
    Ref<NubbinBattleAnimationController> _nubbinAnimationController;
    Ref<Battle::ScreenShaker> _screenShaker;
    Ref<Battle::PlayerHealthController> _playerHealthController;
    Ref<Battle::StatusEffects::PlayerStatusEffectController> _playerStatusEffectController;
    std::unique_ptr<Battle::PegManager> _pegManager;
    std::vector<Ref<Spawner>> _spawners;
    std::vector<Ref<Peg>> _allPegs;

    // The turn
    static inline BattleState& _postSpawnBattleState = ClassWide(BattleState::AWAITING_SHOT);
    bool _forceEarlySpawn = false;
    /// Enemy turns still owed for a reload; it goes on falling below 0.
    int _skipPlayerTurnCount = 0;
    int _reloadCount = 0;
    bool _hitResetPegThisTurn = false;
    bool _victoryTriggeringEnemyKilled = false;
    std::vector<Ref<Battle::Enemies::Enemy>> _destroyedEnemies;

    // The orb in play
    Ref<SceneObject> _activePachinkoBall;
    bool _activeOrbLeftDeck = false;
    Vec2 _previousAimVector{0, 0};
    Vec2 _previousNonRotatedAimVector{0.5f, -0.5f};
    float _currentAimLimiterRotation = 0;
    float _aimLimiterRotationDirection = 1;

    // The shot
    std::vector<float> _damageAmounts;
    std::vector<float> _damageMultipliers;
    int _damageBonus = 0;
    std::vector<Ref<Peg>> _delayedDeathPegs;
    int _remainingPachinkoBalls = 0;
    int _ongoingMultihitAnimations = 0;
    float _pachinkoShotTimer = 0;
    int _inflightRelicProcCount = 0;

    // Bombs
    int _bombsToThrowRegular = 0;
    int _bombsToThrowRigged = 0;
    int _bombsThrownThisBattleRegular = 0;
    int _bombsThrownThisBattleRigged = 0;
    bool _throwingBombs = false;
    bool _lobPointReached = false;
};
