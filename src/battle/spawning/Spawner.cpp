/*
 * Works through a list of waves by means of a small state machine with two drivers. Spawn counts
 * turns and takes a record off the list; the update then carries that record through
 * SPAWNING_START, ENEMY_SPAWNING and SPAWNING_END back to IDLE. The first and last of these wait
 * for the spawner's own clip, the middle one for a callback from the enemy. The stationary variant
 * keeps this flow and replaces the checks and the placement with ones based on slots. The factory
 * picks the variant and initializes it before handing it out.
 */
#include "battle/spawning/Spawner.h"

#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"
#include "hud/deck/EnemyInfoManager.h"
#include "platform/animation/Animator.h"

using Battle::Enemies::Enemy;

void Spawner::Describe(Fields<Spawner>& fields) {
    fields.Add("SpawnPointPosition", &Spawner::SpawnPointPosition).Method("AnimationEnded", &Spawner::AnimationEnded);
}
REGISTER_TYPE(Spawner);

void Spawner::Initialize(std::vector<Data::WaveData> spawns, Ref<EnemyManager> enemyManager,
                         Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                         Ref<Relics::RelicManager> relicManager, Ref<Battle::EnemyInfoManager> enemyInfoManager) {
    // The list arrives by value, so erasing records later leaves the wave group's own data intact.
    _upcomingSpawns = std::move(spawns);
    _enemyManager = enemyManager;
    _statusEffectData = statusEffectData;
    _relicManager = relicManager;
    _enemyInfoManager = enemyInfoManager;
}

// Takes the first record in list order whose turn has come. With turn 1 and records for turns 3
// and 5, a plain call only raises the turn to 2, while a forced call takes the record for 3.
void Spawner::Spawn(bool force) {
    auto next =
        std::ranges::find_if(_upcomingSpawns, [this](const auto& wave) { return wave.turnNumber <= _currentTurn; });
    const bool isDue = next != _upcomingSpawns.end();
    if (!isDue && !force) {
        ++_currentTurn;
        return;
    }
    if (!isDue) next = std::ranges::min_element(_upcomingSpawns, {}, &Data::WaveData::turnNumber);
    // Reached with an empty list under force, where min_element returns end.
    if (next == _upcomingSpawns.end()) return;

    // An impossible record is dropped together with its preview, and the search repeats within the
    // same turn. Each pass shortens the list, so the recursion ends.
    if (!IsPossible(*next->spawnData)) {
        _upcomingSpawns.erase(next);
        PopPreview();
        Spawn(force);
        return;
    }
    // A spawn whose place is taken is held, and the count of turns with it.
    if (IsSpawning() || !CanSpawn(*next->spawnData)) return;

    // A due spawn counts as one turn; a forced one moves the count to the turn of its record, so
    // later records keep their distance. After forcing the record for turn 3, one for turn 5 is
    // still two counts away. These reads must come before the erase, which invalidates the
    // iterator.
    _currentTurn = isDue ? _currentTurn + 1 : next->turnNumber;
    _currentSpawnData = next->spawnData;
    _upcomingSpawns.erase(next);
    _spawnerState = SpawnerState::SPAWNING_START;
    PlayAnimation(_currentSpawnData->SpawnPointInitialAnimationTrigger);
}

bool Spawner::CanSpawn(const SpawnData& spawn) const {
    const auto enemy = spawn.enemyPrefab->Get<Enemy>();
    // A template without an enemy is let through, so that BringEnemyIn can report it and free the
    // queue instead of holding it forever.
    if (!enemy) return true;
    return _enemyManager->IsGroundSpawnPointClear() && (!enemy->IsFlying || _enemyManager->IsFlyingSpawnPointClear());
}

// Advances the two states that wait for a clip. ENEMY_SPAWNING is left alone here, because
// OnSpawnAnimationEnd ends it.
void Spawner::HandleCurrentSpawnState() {
    if (_spawnerState != SpawnerState::SPAWNING_START && _spawnerState != SpawnerState::SPAWNING_END) return;
    if (!_currentAnimationEnded) {
        _animationTime += Time::Delta();
        if (_animationTime < ANIMATION_TIMEOUT) return;
        Log::Warning("{} animation timed out after {}s", Object().Name(), _animationTime);
    }

    if (_spawnerState == SpawnerState::SPAWNING_START) {
        BringEnemyIn();
    } else {
        _spawnerState = SpawnerState::IDLE;
    }
}

void Spawner::BringEnemyIn() {
    _currentEnemy = SpawnEnemyObject(*_currentSpawnData);
    // The record has already left the list, so its preview goes even if no enemy came out.
    PopPreview();
    if (!_currentEnemy) {
        Log::Error("Spawner::HandleSpawnState(): Spawned enemy prefab without Enemy script attached");
        _spawnerState = SpawnerState::IDLE;
        return;
    }
    // State and callback are in place before the animation starts, so even an immediate end would
    // be handled in the right order.
    _spawnerState = SpawnerState::ENEMY_SPAWNING;
    _currentEnemy->RegisterOnSpawnAnimationEnd(this, &Spawner::OnSpawnAnimationEnd);
    _currentEnemy->PlaySpawningAnimation();
}

void Spawner::OnSpawnAnimationEnd() {
    _spawnerState = SpawnerState::SPAWNING_END;
    PlayAnimation(_currentSpawnData->SpawnPointFinalAnimationTrigger);
    _currentEnemy->UnregisterOnSpawnAnimationEnd(this, &Spawner::OnSpawnAnimationEnd);
}

Ref<Enemy> Spawner::MakeEnemy(const SpawnData& spawn, Vec3 position) {
    const auto enemy = Instantiate(spawn.enemyPrefab, {.parent = Object(), .position = position})->Get<Enemy>();
    if (enemy) enemy->Initialize(_statusEffectData, _enemyManager, _relicManager);
    return enemy;
}

Ref<Enemy> Spawner::SpawnEnemyObject(const SpawnData& spawn) {
    const auto enemy = MakeEnemy(spawn, _enemyManager->GetGroundSpawnPoint());
    if (!enemy) return nullptr;
    // The flag is read from the new instance, so a flyer is first made at the ground point and
    // moved before it joins the manager.
    if (enemy->IsFlying) enemy->Object().SetPosition(_enemyManager->GetFlyingSpawnPoint());
    _enemyManager->AddEnemy(enemy);
    return enemy;
}

void Spawner::PlayAnimation(const std::string& trigger) {
    const auto animator = Get<Animator>();
    _animationTime = 0;
    // Without an animator or a matching parameter the clip counts as ended, and the next update
    // moves on without waiting for the timeout. The flag is set before the trigger, so it cannot
    // overwrite word from the clip.
    _currentAnimationEnded = !animator || !animator->HasParameter(trigger);
    if (!_currentAnimationEnded) animator->Trigger(trigger);
}

void Spawner::PopPreview() const {
    if (_enemyInfoManager) _enemyInfoManager->PopSpawn();
}

REGISTER_TYPE(SpawnerStationary);

// A clear slot answers at once. Otherwise HasSlot separates an occupied slot, whose spawn is held
// for a later call, from a slot that does not exist, whose spawn is dropped.
bool SpawnerStationary::IsPossible(const SpawnData& spawn) const {
    // Asking the roster about a slot that it lacks logs the error.
    return CanSpawn(spawn) || _enemyManager->HasSlot(spawn.spawnSlot);
}

bool SpawnerStationary::CanSpawn(const SpawnData& spawn) const {
    return _enemyManager->IsStationarySlotClear(spawn.spawnSlot);
}

Ref<Enemy> SpawnerStationary::SpawnEnemyObject(const SpawnData& spawn) {
    const auto enemy = MakeEnemy(spawn, _enemyManager->GetSpawnPointForStationarySlot(spawn.spawnSlot));
    if (enemy) _enemyManager->AddStationaryEnemy(enemy, spawn.spawnSlot);
    return enemy;
}

Ref<Spawner> SpawnerFactory::CreateSpawner(const Data::WaveGroup& waveGroup, Ref<EnemyManager> enemyManager,
                                           Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                                           Ref<Relics::RelicManager> relicManager,
                                           Ref<Battle::EnemyInfoManager> enemyInfoManager) {
    using enum Data::WaveGroup::WaveType;
    const auto type = waveGroup.waveType;
    const auto object = waveGroup.spawnPoint ? Instantiate(waveGroup.spawnPoint) : SceneObject::Create("");
    // Flying and ground groups differ here in name alone; the enemy's own IsFlying decides where
    // it is placed.
    object->SetName(type == STATIONARY ? "Stationary Spawner" : type == FLYING ? "Flying Spawner" : "Ground Spawner");

    auto spawner = object->Get<Spawner>();
    // A spawner already on the instantiated object is kept, and the wave type chooses a class only
    // when there is none.
    if (!spawner)
        spawner = type == STATIONARY ? Ref<Spawner>(object->Add<SpawnerStationary>()) : object->Add<Spawner>();
    spawner->Initialize(waveGroup.waveData, enemyManager, statusEffectData, relicManager, enemyInfoManager);
    return spawner;
}
