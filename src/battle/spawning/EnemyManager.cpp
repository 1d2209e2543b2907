/*
 * Keeps the roster and the three slot rows in step: adding or removing an enemy changes both,
 * while moving one changes only its row. The rows share a column index, so one number finds
 * neighbours on the ground, in the air and in the stationary row. Initialize must come first,
 * because it builds the rows that the other methods index. Splash, movement and turn code then
 * work from the occupants of those rows.
 */
#include "battle/spawning/EnemyManager.h"

#include "battle/enemies/Behaviours.h"
#include "battle/enemies/Enemy.h"
#include "run/data/WaveGroup.h"

using Battle::Enemies::Enemy;

void EnemyManager::Describe(Fields<EnemyManager>& fields) {
    fields.Add("_debugNumberOfSlots", &EnemyManager::_debugNumberOfSlots)
        .Add("_groundEnemiesHeight", &EnemyManager::_groundEnemiesHeight)
        .Add("_flyingEnemiesHeight", &EnemyManager::_flyingEnemiesHeight)
        .Add("_meleeRangeOffset", &EnemyManager::_meleeRangeOffset)
        .Add("_stationaryOffset", &EnemyManager::_stationaryOffset);
}
REGISTER_TYPE(EnemyManager);

// The order matters: slot positions are measured from the player's position, and the starter
// enemies need the slots to exist.
void EnemyManager::Initialize(Vec2 playerPosition, Vec2 spawnPosition, int numberOfSlots,
                              const std::vector<Data::StarterSpawn>& starterSpawns,
                              Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                              Ref<Relics::RelicManager> relicManager) {
    _playerPosition = playerPosition;
    // A count of zero or less falls back to the debug count, which is 7 unless configured
    // otherwise.
    GenerateSlots(spawnPosition, numberOfSlots > 0 ? numberOfSlots : _debugNumberOfSlots);
    AddStarterEnemies(starterSpawns, statusEffectData, relicManager);
}

// With the player at x -4, the spawn point at 3, seven slots and an offset of 1, the step is 1, so
// slot 0 lies at -3 and slot 6 at 3. Slots are appended to the rows, so this is to run once per
// manager.
void EnemyManager::GenerateSlots(Vec2 spawnPosition, int numberOfSlots) {
    const float direction = _playerPosition.x < spawnPosition.x ? 1.0f : -1.0f;
    const float step = std::abs(_playerPosition.x - spawnPosition.x) / static_cast<float>(numberOfSlots);
    for (int index = 0; index < numberOfSlots; ++index) {
        const float x = _playerPosition.x + direction * (_meleeRangeOffset + step * static_cast<float>(index));
        // Index equals the slot's place in its row and stays fixed; moves exchange only the Enemy
        // of two slots.
        _groundSlots.push_back({{x, _groundEnemiesHeight, 0}, {}, index});
        _flyingSlots.push_back({{x, _flyingEnemiesHeight, 0}, {}, index});
        _stationarySlots.push_back({{x + _stationaryOffset, _groundEnemiesHeight, 0}, {}, index});
    }
}

void EnemyManager::AddStarterEnemies(const std::vector<Data::StarterSpawn>& starterSpawns,
                                     Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                                     Ref<Relics::RelicManager> relicManager) {
    using enum Data::WaveGroup::WaveType;
    constexpr const char* MALFORMED =
        "Incorrectly formatted starter spawns causing issues. Verify this battle's spawn config.";

    int bossBars = 0;
    for (const auto& [type, spawn, slot] : starterSpawns) {
        // Checked before the row is indexed below, as that access has no bounds check of its own.
        if (!HasSlot(slot)) {
            Log::Warning("Starter enemy was setup to spawn outside of slot index bounds, skipping...");
            continue;
        }
        if (!spawn || !spawn->enemyPrefab) {
            Log::Error("{} Spawn data: Data.StarterSpawn", MALFORMED);
            continue;
        }
        const Row& row = type == STATIONARY ? _stationarySlots : type == FLYING ? _flyingSlots : _groundSlots;
        const auto object = Instantiate(spawn->enemyPrefab, {.parent = Object(), .position = row[slot].Position});
        const auto enemy = object->GetInChildren<Enemy>();
        if (!enemy) {
            Log::Error("{}Data.StarterSpawn", MALFORMED);
            return;
        }

        // Enemies without a health bar object of their own are numbered 0, 1, 2 in spawn order,
        // before Initialize runs.
        if (!enemy->HealthBarObj) enemy->currentBossIconIndex = bossBars++;
        enemy->Initialize(statusEffectData, this, relicManager);
        if (type == STATIONARY) {
            AddStationaryEnemy(enemy, slot);
        } else {
            AddEnemy(enemy, slot, type == FLYING);
        }
    }
}

// The roster

void EnemyManager::AddEnemy(EnemyRef enemy, int atSlot, bool isFlyingOverride) {
    // The flag is set before the row is chosen, so an override also puts the enemy in the flying
    // row.
    if (isFlyingOverride || enemy->IsFlying) enemy->SetFlying(true);
    Row& row = enemy->IsFlying ? _flyingSlots : _groundSlots;
    // Any negative slot means the last one; a slot past the end makes at() throw.
    EnemySlot& slot = atSlot < 0 ? row.back() : row.at(atSlot);
    if (slot.Enemy) {
        Log::Error("EnemyManager::AddEnemy(): Attempted to overwrite existing enemy! {}", slot.Enemy->Object().Name());
        // The newcomer is destroyed and enters neither the row nor the roster; the enemy already
        // there stays.
        enemy->Object().Destroy();
        return;
    }
    slot.Enemy = enemy;
    Enemies.push_back(enemy);
}

void EnemyManager::AddStationaryEnemy(EnemyRef enemy, int slot) {
    if (_stationarySlots.at(slot).Enemy) {
        Log::Error("EnemyManager::AddEnemy(): Attempted to overwrite enemy in stationary slot {}", slot);
        enemy->Object().Destroy();
        return;
    }
    _stationarySlots[slot].Enemy = enemy;
    Enemies.push_back(enemy);
}

// An enemy stands in one row at most, so the search ends at the first row that held it.
void EnemyManager::RemoveEnemy(EnemyRef enemy) {
    std::erase(Enemies, enemy);
    for (Row* row : {&_groundSlots, &_flyingSlots, &_stationarySlots}) {
        if (RemoveEnemyFromSlots(enemy, *row)) return;
    }
}

// Frees the slot and, if the enemy leaves something behind, summons that at the old position. It
// goes into the stationary slot of the same column, provided that is empty. When a stationary
// enemy goes, its own slot has just been cleared and can be filled again.
bool EnemyManager::RemoveEnemyFromSlots(EnemyRef enemy, Row& row) {
    const int index = IndexIn(row, enemy);
    if (index == NO_SLOT) return false;
    row[index].Enemy = nullptr;

    const auto remains = enemy->Get<Battle::Enemies::SpawnEnemyOnDeath>();
    if (remains && !_stationarySlots[index].Enemy) {
        AddStationaryEnemy(enemy->Summon(remains->enemyPrefabToSpawn, row[index].Position), index);
    }
    return true;
}

int EnemyManager::FlyingEnemyCount() const {
    return static_cast<int>(std::ranges::count_if(Enemies, [](EnemyRef enemy) { return enemy->IsFlying; }));
}

int EnemyManager::NumDamagedEnemies() const {
    return static_cast<int>(std::ranges::count_if(
        Enemies, [](EnemyRef enemy) { return enemy->CurrentHealth < enemy->StartingHealth && enemy->CanBeHealed(); }));
}

bool EnemyManager::EnemiesAnimating() const {
    return std::ranges::any_of(Enemies, [](EnemyRef enemy) { return enemy->CurrentlyActing; });
}

void EnemyManager::CleanupDeadEnemies() {
    // Walks a copy, since destroying an enemy may change the roster. Dead enemies whose object is
    // already inactive are left alone.
    for (const auto& enemy : std::vector(Enemies)) {
        if (enemy->IsDead() && enemy->Object().IsActive()) enemy->ForceDestruction();
    }
}

// An empty roster counts as victory, and enemies flagged to be ignored do not hold it up.
bool EnemyManager::AllValidEnemiesDead() {
    CleanupDeadEnemies();
    return std::ranges::all_of(Enemies, [](EnemyRef enemy) { return enemy->ignoreForVictoryCheck; });
}

// Only lowers the count, so the caller must have created the operation beforehand.
Routine EnemyManager::WaitAndResolveVictoryBlocker(float delay) {
    co_await Seconds(delay);
    ResolveVictoryBlockingOperation();
}

// Slots

int EnemyManager::IndexIn(const Row& row, EnemyRef enemy) {
    // Without the null test, a null enemy would match the first empty slot.
    const auto found = std::ranges::find_if(row, [&](const EnemySlot& slot) { return enemy && slot.Enemy == enemy; });
    return found == row.end() ? NO_SLOT : found->Index;
}

Vec3 EnemyManager::GetSpawnPointForStationarySlot(int slot) const {
    if (HasSlot(slot)) return _stationarySlots[slot].Position;
    Log::Error(
        "EnemyManager::GetSpawnPointForStationarySlot(): Slot requested was out of bounds, returning last slot "
        "position");
    return _stationarySlots.back().Position;
}

bool EnemyManager::IsStationarySlotClear(int slot) const {
    if (HasSlot(slot)) return !_stationarySlots[slot].Enemy;
    Log::Error("Attempting to place a stationary enemy in slot {} when array is only size {}.", slot, SlotCount());
    return false;
}

// The flag is rewritten for each row, so it ends up false when the enemy is found nowhere.
int EnemyManager::GetSlotIndexForEnemy(EnemyRef enemy, bool& isStationary) const {
    for (const Row* row : {&_groundSlots, &_flyingSlots, &_stationarySlots}) {
        const int index = IndexIn(*row, enemy);
        isStationary = index != NO_SLOT && row == &_stationarySlots;
        if (index != NO_SLOT) return index;
    }
    return NO_SLOT;
}

std::vector<EnemyManager::EnemyRef> EnemyManager::GetSplashRangeEnemies(EnemyRef enemy, int range, AoeType aoeType,
                                                                        SlotType slotType) const {
    bool isStationary = false;
    const int index = GetSlotIndexForEnemy(enemy, isStationary);
    if (index == NO_SLOT) return {};

    std::vector<EnemyRef> splashed;
    const auto addRow = [&](const Row& row) {
        std::ranges::copy(GetSplashRangeForSlot(index, row, range, aoeType, isStationary),
                          std::back_inserter(splashed));
    };
    // FLYING is bit 1 and STATIONARY bit 2, so a combined value of 3 covers both. GROUND is 0 and
    // has no bit to test, which is why its row is added unconditionally.
    const auto covers = [slotType](SlotType row) { return (static_cast<int>(slotType) & static_cast<int>(row)) != 0; };
    addRow(_groundSlots);
    if (covers(SlotType::FLYING)) addRow(_flyingSlots);
    if (covers(SlotType::STATIONARY)) addRow(_stationarySlots);
    return splashed;
}

// With range 1 and a target in column 3, SIDE covers columns 2 to 4, while other types cover 3 and
// 4, away from the player. Both ends are clamped to the row.
std::vector<EnemyManager::EnemyRef> EnemyManager::GetSplashRangeForSlot(int index, const Row& row, int range,
                                                                        AoeType aoeType, bool stationaryTarget) const {
    int first = aoeType == AoeType::SIDE ? std::max(index - range, 0) : index;
    int last = std::min(index + range, SlotCount() - 1);
    if (aoeType == AoeType::SIDE && stationaryTarget) {
        // A stationary enemy stands between two columns, so one who stands nearer takes the splash instead.
        const auto isManned = [this](int column) { return _groundSlots[column].Enemy || _flyingSlots[column].Enemy; };
        // For a stationary target in column 3 with range 1, the span 2 to 4 shrinks to start at 3
        // if column 3 has a ground or flying enemy. In the stationary row it also ends at 3 if
        // column 4 has one.
        if (first < SlotCount() - 2 && isManned(first + 1)) ++first;
        if (&row == &_stationarySlots && isManned(last)) --last;
    }

    std::vector<EnemyRef> splashed;
    for (int column = first; column <= last; ++column) {
        if (row[column].Enemy) splashed.push_back(row[column].Enemy);
    }
    return splashed;
}

// With seven slots the search runs from slot 5 down to minSlot, and gives NO_SLOT if all of them
// are taken.
int EnemyManager::GetFarthestEmptyGroundSlot(int minSlot) const {
    for (int slot = SlotCount() - 2; slot >= minSlot; --slot) {
        if (IsGroundSlotClear(slot)) return slot;
    }
    return NO_SLOT;
}

Vec3 EnemyManager::MoveEnemyToFarthestEmptyGroundSlot(EnemyRef enemy) {
    const int from = IndexIn(_groundSlots, enemy);
    if (from == NO_SLOT) {
        Log::Warning(
            "EnemyManager::MoveEnemyToFarthestEmptyGroundSlot(): Asked to move enemy that is not in our slots");
        return {0, 0, 0};
    }
    // The enemy's own slot is within the search but occupied by itself, so a result is always
    // farther out. With none free, it keeps its place.
    const int to = GetFarthestEmptyGroundSlot(from);
    if (to == NO_SLOT) return _groundSlots[from].Position;
    // The target slot is empty, so the swap fills it and clears the old one.
    std::swap(_groundSlots[from].Enemy, _groundSlots[to].Enemy);
    return _groundSlots[to].Position;
}
