// Setting a battle up.

#include "battle/flow/BattleController.h"

#include "battle/attacks/Attack.h"
#include "battle/attacks/AttackManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/NubbinBattleAnimationController.h"
#include "battle/flow/TargetingManager.h"
#include "battle/navigation/PostBattleController.h"
#include "battle/spawning/EnemyManager.h"
#include "battle/spawning/Spawner.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "battle/statuses/StatusEffectData.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "board/pegs/LongPeg.h"
#include "board/pegs/PegCoinOverlay.h"
#include "board/pegs/PegManager.h"
#include "board/pegs/RegularPeg.h"
#include "board/prediction/PredictionManager.h"
#include "hud/bars/DamageCountDisplay.h"
#include "hud/deck/DeckInfoManager.h"
#include "hud/deck/EnemyInfoManager.h"
#include "hud/deck/OrbDiscardButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "run/achievements/AchievementCheckers.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/MapDataBattle.h"
#include "run/data/PegLayout.h"
#include "run/data/StaticGameData.h"
#include "run/deck/DeckManager.h"
#include "run/health/ScreenShaker.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

using Battle::Attacks::AttackManager;
using Battle::PegBehaviour::PegCoinOverlay;
using Battle::StatusEffects::StatusEffectType;
using Relics::RelicEffect;

namespace {
constexpr int RELIC_BATTLE_GOLD = 5;
constexpr int RELIC_STARTING_BULWARK = 4;
/// Leaves the number of slots to the roster.
constexpr int DEFAULT_SLOTS = -1;

// Null when the scene was entered without battle data. OnCreated then builds the debug boards and
// BattleGold keeps the default sum.
Ref<Data::MapDataBattle> CurrentRoom() { return StaticGameData::dataToLoad.As<Data::MapDataBattle>(); }
}  // namespace

void BattleController::Describe(Fields<BattleController>& fields) {
    using Self = BattleController;
    fields.Add("_dedoruzurManager", &Self::_dedoruzurManager)
        .Add("_deckManager", &Self::_deckManager)
        .Add("_relicManager", &Self::_relicManager)
        .Add("_statusEffectData", &Self::_statusEffectData)
        .Add("_predictionManager", &Self::_predictionManager)
        .Add("_postBattleController", &Self::_postBattleController)
        .Add("_navigationOrb", &Self::_navigationOrb)
        .Add("_playerTransform", &Self::_playerTransform)
        .Add("_playerTransformOffset", &Self::_playerTransformOffset)
        .Add("_lastSlotSpawnLocation", &Self::_lastSlotSpawnLocation)
        .Add("_tossableBombPrefab", &Self::_tossableBombPrefab)
        .Add("_tossableRiggedBombPrefab", &Self::_tossableRiggedBombPrefab)
        .Add("_discardOrbClip", &Self::_discardOrbClip)
        .Add("_baseBombDamage", &Self::_baseBombDamage)
        .Add("_dedoruzurBombDamage", &Self::_dedoruzurBombDamage)
        .Add("_baseRiggedBombDamage", &Self::_baseRiggedBombDamage)
        .Add("_dedoruzurRiggedBombDamage", &Self::_dedoruzurRiggedBombDamage)
        .Add("BombScreenshakeMod", &Self::BombScreenshakeMod)
        .Add("OnDeckShuffled", &Self::OnDeckShuffled)
        .Add("_debugPegBoards", &Self::_debugPegBoards)
        .Add("_debugBackground", &Self::_debugBackground)
        .Add("_pegLayout", &Self::_pegLayout)
        .Add("_waveGroups", &Self::_waveGroups)
        .Add("_starterSpawns", &Self::_starterSpawns)
        .Method("TriggerVictory", &Self::TriggerVictory);
}
REGISTER_TYPE(BattleController);

// Defaulted here rather than in the header, which merely forward-declares PegManager and the wave
// types. Destroying the unique_ptr and the vectors needs those types complete.
BattleController::BattleController() = default;
BattleController::~BattleController() = default;

// The order of the steps matters. The room supplies the layout and the wave groups, CreateSpawners
// may move the last slot, the enemy manager then reads that position, and FindPlayer needs the peg
// manager that BuildBoard makes.
void BattleController::OnCreated() {
    // These values are shared by the whole class and not held by this controller, so a new battle
    // has to set them itself or it would start from what the last one left.
    BattleActive = true;
    CurrentBattleState = BattleState::SHOULD_SPAWN;
    // An even toss: a value below 0.5 gives -1, the rest give 1.
    _aimLimiterRotationDirection = Random::Value() < 0.5f ? -1 : 1;
    AttackManager::PreviousAttackDamage = 0;
    AttackManager::NumPegsHitThisBattle = 0;

    _enemyManager = Get<EnemyManager>();
    _attackManager = Get<AttackManager>();
    _targetingManager = Get<Battle::TargetingManager>();
    _damageCountDisplay = Scenes::Find<DamageCountDisplay>();
    _screenShaker = Scenes::Find<Battle::ScreenShaker>();

    const auto room = CurrentRoom();
    const auto frame = room ? BuildRoom(*room) : BuildDebugRoom();
    // Read after the room is built, since BuildRoom replaces the authored _pegLayout.
    pachinkoBallSpawnLocation = _pegLayout->BallStartingPosition;
    CreateSpawners();

    const Vec2 player = _playerTransform->Position();
    _targetingManager->Initialize(_enemyManager, _relicManager, player);
    // Only the height of the hand offset is applied here. With the player at (-4, 1) and an offset
    // of (1, 0.5), the manager gets (-4, 1.5) and not (-3, 1.5).
    _enemyManager->Initialize(player + Vec2(0, _playerTransformOffset.y), _lastSlotSpawnLocation->Position(),
                              room ? room->NumberOfSlots : DEFAULT_SLOTS, _starterSpawns, _statusEffectData,
                              _relicManager);
    BuildBoard(frame);
    FindPlayer();
}

/// Both of these give the board's frame.
Ref<SceneObject> BattleController::BuildRoom(const Data::MapDataBattle& room) {
    // These overwrite the authored layout, waves and starters. BuildDebugRoom leaves them alone,
    // so the authored ones serve there.
    _pegLayout = room.pegLayout;
    _waveGroups = room.waveGroups;
    _starterSpawns = room.starterSpawns;

    const auto frame = Instantiate(room.pegboardFrame());
    if (room.background()) Instantiate(room.background());
    // Doodads become children of the frame, so they move and go inactive along with it.
    for (const auto& doodad : room.battleDoodads) Instantiate(doodad, {.parent = frame});
    return frame;
}

Ref<SceneObject> BattleController::BuildDebugRoom() {
    Log::Info("No Static Data to load, loading defaults or debug info.");
    Ref<SceneObject> frame;
    for (const auto& board : _debugPegBoards) {
        frame = Instantiate(board);
        // Tested before the push, so with three boards the first starts active and the other two
        // inactive. That matches the starting _pegboardCount of 0.
        frame->SetActive(_pegboardInstances.empty());
        _pegboardInstances.push_back(frame);
    }
    if (_debugBackground) Instantiate(_debugBackground);
    return frame;
}

void BattleController::CycleDebugBoard() {
    // With no board or a single one there is nothing to switch to, and leaving early also keeps
    // the modulo below from dividing by zero.
    if (_pegboardInstances.size() < 2 || !Input::WasKeyPressed(Key::N)) return;
    _pegboardInstances[_pegboardCount]->SetActive(false);
    // Wraps at the end: with three boards, index 2 goes to (2 + 1) % 3 = 0.
    _pegboardCount = (_pegboardCount + 1) % _pegboardInstances.size();
    _pegboardInstances[_pegboardCount]->SetActive(true);
}

void BattleController::CreateSpawners() {
    // A scene may lack the preview. The null reference is still handed to the factory for each
    // group.
    const auto preview = Scenes::Find<Battle::EnemyInfoManager>();
    if (preview) preview->Initialize(_waveGroups);

    for (const Data::WaveGroup& group : _waveGroups) {
        const auto spawner =
            SpawnerFactory::CreateSpawner(group, _enemyManager, _statusEffectData, _relicManager, preview);
        _spawners.push_back(spawner);
        // When several spawners carry a spawn point, the last in the order of _waveGroups wins.
        // OnCreated reads the position afterwards to lay out the slots, so a later move would not
        // reach that call.
        if (spawner->SpawnPointPosition) _lastSlotSpawnLocation->SetPosition(spawner->SpawnPointPosition->Position());
    }
}

void BattleController::BuildBoard(Ref<SceneObject> frame) {
    // The layout is made as a child of this object, which is what lets the searches below find its
    // pegs.
    _predictionManager->Initialize(Instantiate(_pegLayout->PegLayoutPrefab, {.parent = Object()}), frame,
                                   _relicManager);

    _allPegs.clear();  // a layout may have announced pegs already
    // These searches gather anew what the layout has made so far, so a peg announced earlier would
    // be listed twice had the list been kept.
    for (const auto& peg : Object().GetAllInChildren<RegularPeg>()) _allPegs.emplace_back(peg);
    for (const auto& peg : Object().GetAllInChildren<LongPeg>()) _allPegs.emplace_back(peg);
    // Bombs go to the manager alone and never into _allPegs. Inactive ones are asked for
    // explicitly here, unlike in the two peg searches above.
    _pegManager = std::make_unique<Battle::PegManager>(
        _allPegs, Object().GetAllInChildren<Bomb>(Search::INCLUDE_INACTIVE), _relicManager, _dedoruzurManager);
}

void BattleController::FindPlayer() {
    _nubbinAnimationController = _playerTransform->GetInChildren<NubbinBattleAnimationController>();
    _playerHealthController = _playerTransform->GetInChildren<Battle::PlayerHealthController>();
    _playerStatusEffectController =
        _playerTransform->GetInChildren<Battle::StatusEffects::PlayerStatusEffectController>();
    // Dereferences the peg manager, so BuildBoard must have run.
    _playerStatusEffectController->Init(_relicManager, _statusEffectData, *_pegManager);
}

void BattleController::OnActivated() {
    using Self = BattleController;
    ListenToBoard();
    // Reached through the player's own controller, so FindPlayer must have set it before
    // activation.
    Listen(_playerHealthController->OnPlayerSelfDamageHealthLost, &Self::HandlePlayerSelfDamageHealthLost);
    Listen(Battle::PlayerHealthController::OnHealthDepleted, &Self::EndBattle);
    Listen(Battle::Enemies::Enemy::OnEnemyDestroyed, &Self::HandleEnemyDestruction);
    Listen(DeckInfoManager::onShuffleAnimComplete, &Self::HandleShuffleAnimComplete);
    Listen(UI::OrbDisplay::OrbDiscardButton::OnOrbDiscardButtonClicked, &Self::AttemptOrbDiscard);

    using namespace Nubbin::Achievements;
    // The checker is created just while the achievement is still locked; once it is unlocked,
    // battles run without it.
    if (!AchievementManager::IsUnlocked(AchievementId::HIT_X_PEGS_IN_ONE_SHOT)) {
        SceneObject::Create("PegCountAchievementChecker")->Add<PegCountAchievementChecker>();
    }
    SpawnThen(BattleState::AWAITING_SHOT);
}

// The ball, peg and coin events belong to their classes and not to single objects, so a split ball
// or a peg made in mid-battle is heard without registering again.
void BattleController::ListenToBoard() {
    using Self = BattleController;
    Listen(OnAdditionalBasicPegRequested, &Self::GrantAdditionalBasicPegSimple);
    Listen(PachinkoBall::OnPachinkoBallWallBounce, &Self::HandlePachinkoBallWallBounce);
    Listen(PachinkoBall::OnPachinkoBallBouncerBounce, &Self::HandlePachinkoBallBouncerBounce);
    Listen(PachinkoBall::OnShotFired, &Self::ShotFired);
    Listen(PachinkoBall::OnAdditionalPachinkoBallCreated, &Self::AdditionalPachinkoBallCreated);
    Listen(PachinkoBall::OnPachinkoBallDestroyed, &Self::HandlePachinkoBallDestroyed);
    Listen(PachinkoBall::OnPachinkoBallPermanentDestruction, &Self::RemoveOrbFromDeck);
    Listen(Peg::OnPegActivated, &Self::HandlePegActivated);
    Listen(Peg::OnPegMultihit, &Self::HandlePegMultihit);
    Listen(Peg::OnPegAdded, &Self::HandlePegAdded);
    Listen(PegCoinOverlay::OnCoinCollected, &Self::HandleCoinCollected);
}

void BattleController::OnDeactivated() {
    BattleActive = false;
    // criticalActive() reads this shared count, so a crit left over from the last shot would
    // otherwise make the next battle begin critical.
    _criticalHitCount = 0;
    PegCoinOverlay::ongoingCoinCollections = 0;
    // The deck manager is an authored reference that this controller does not own, so the battle's
    // deck has to be emptied by hand.
    _deckManager->battleDeck.clear();
}

// Runs as a routine from OnFirstRun, after OnCreated and OnActivated have set up the managers and
// the player that it uses.
Routine BattleController::StartBattle() {
    co_await EndOfFrame();  // lets the layouts make their pegs
    ResetField(true);

    // The gold is worked out, relics included, before ResetBattleRelics runs below; the same goes
    // for the bulwark relic.
    const int gold = BattleGold();
    if (_relicManager->AttemptUseRelic(RelicEffect::START_WITH_BULWARK)) {
        _playerStatusEffectController->ApplyStatusEffect({StatusEffectType::Bulwark, RELIC_STARTING_BULWARK});
    }
    _pegManager->ApplyGoldToPegs(gold);
    _relicManager->ResetBattleRelics();
    _relicManager->UpdateHealthDependentRelics();
    CheckRelicsForStartingBombCount();

    // Must precede the loop, which takes its attacks from the shuffled pile.
    _deckManager->ShuffleCompleteDeck(true);
    for (const auto& attack : AttacksInDrawPile()) {
        // Each attack receives the player's position and the managers before its damage is rolled.
        attack->Initialize(_playerTransform->Position(), MakeAttackContext());
        attack->SetRandomRolledDamage();
    }
    _playerStatusEffectController->ApplyStrengthBonus();
    // Raised last, so listeners find the gold on the pegs, the deck shuffled and the attacks
    // initialized.
    OnBattleStarted();
}

// Adds first and doubles last. With 20 available, a room modifier of -5 and both relics, the
// result is (20 - 5 + 5) * 2 = 40; doubling before the relic's 5 would give 35.
int BattleController::BattleGold() {
    int gold = Dedoruzur::DedoruzurManager::DEFAULT_BATTLE_GOLD;
    // Without a room there is neither a rarity nor a modifier to apply, but the relics below still
    // act on the default.
    if (const auto room = CurrentRoom()) {
        gold = _dedoruzurManager->GetAvailableBattleGold(room->grantedRelicRarity) + room->availableGoldModifier;
    }
    if (_relicManager->AttemptUseRelic(RelicEffect::ADDITIONAL_BATTLE_GOLD)) gold += RELIC_BATTLE_GOLD;
    if (_relicManager->AttemptUseRelic(RelicEffect::DOUBLE_COINS_AND_PRICES)) gold *= 2;
    return gold;
}

std::vector<Ref<Battle::Attacks::Attack>> BattleController::AttacksInDrawPile() const {
    std::vector<Ref<Battle::Attacks::Attack>> attacks;
    for (const auto& orb : _deckManager->shuffledDeck) attacks.push_back(orb->Get<Battle::Attacks::Attack>());
    // The pile keeps its top at the back, so A, B, C with C on top comes out as C, B, A.
    // StartBattle therefore rolls damage in the order of drawing.
    std::ranges::reverse(attacks);
    return attacks;
}

// Copies the references as they stand at the call, so the player's two controllers must have been
// found by then.
Battle::Attacks::AttackContext BattleController::MakeAttackContext() const {
    return {_deckManager,   _relicManager,           _dedoruzurManager,
            _attackManager, _playerHealthController, _playerStatusEffectController};
}
