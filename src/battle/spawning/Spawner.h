#pragma once

#include "platform/scene/Component.h"
#include "run/data/WaveGroup.h"

class EnemyManager;
namespace Battle {
class EnemyInfoManager;
}
namespace Battle::Enemies {
class Enemy;
}
namespace Battle::StatusEffects {
class StatusEffectData;
}
namespace Relics {
class RelicManager;
}

/// Brings the enemies of one wave group in at the far end of the stage, one at a time.
class Spawner : public Component {
public:
    enum class SpawnerState { IDLE = 0, SPAWNING_START = 1, ENEMY_SPAWNING = 2, SPAWNING_END = 3 };

    /// Seconds after which the spawner stops waiting for word from its clip.
    static constexpr float ANIMATION_TIMEOUT = 3;

    static void Describe(Fields<Spawner>& fields);

    void Initialize(std::vector<Data::WaveData> spawns, Ref<EnemyManager> enemyManager,
                    Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                    Ref<Relics::RelicManager> relicManager, Ref<Battle::EnemyInfoManager> enemyInfoManager);
    /// Once a turn. With `force`, the next enemy comes even before it is due.
    void Spawn(bool force);
    bool IsSpawning() const { return _spawnerState != SpawnerState::IDLE; }
    bool HasSpawnsLeft() const { return !_upcomingSpawns.empty(); }
    /// Called by the clips.
    void AnimationEnded() { _currentAnimationEnded = true; }

    Ref<SceneObject> SpawnPointPosition;

protected:
    /// False for a spawn that could never be placed; the reason is logged.
    virtual bool IsPossible(const SpawnData&) const { return true; }
    virtual bool CanSpawn(const SpawnData& spawn) const;
    /// None when the template holds no enemy.
    virtual Ref<Battle::Enemies::Enemy> SpawnEnemyObject(const SpawnData& spawn);
    Ref<Battle::Enemies::Enemy> MakeEnemy(const SpawnData& spawn, Vec3 position);

    Ref<EnemyManager> _enemyManager;

private:
    void OnUpdate() override { HandleCurrentSpawnState(); }
    void HandleCurrentSpawnState();
    void BringEnemyIn();
    void OnSpawnAnimationEnd();
    void PlayAnimation(const std::string& trigger);
    void PopPreview() const;

    Ref<Battle::StatusEffects::StatusEffectData> _statusEffectData;
    Ref<Relics::RelicManager> _relicManager;
    Ref<Battle::EnemyInfoManager> _enemyInfoManager;
    std::vector<Data::WaveData> _upcomingSpawns;
    Ref<SpawnData> _currentSpawnData;
    Ref<Battle::Enemies::Enemy> _currentEnemy;
    SpawnerState _spawnerState = SpawnerState::IDLE;
    int _currentTurn = 0;
    bool _currentAnimationEnded = false;
    float _animationTime = 0;
};

/// Puts each enemy into the stationary slot that its spawn names.
class SpawnerStationary : public Spawner {
    bool IsPossible(const SpawnData& spawn) const override;
    bool CanSpawn(const SpawnData& spawn) const override;
    Ref<Battle::Enemies::Enemy> SpawnEnemyObject(const SpawnData& spawn) override;
};

namespace SpawnerFactory {

Ref<Spawner> CreateSpawner(const Data::WaveGroup& waveGroup, Ref<EnemyManager> enemyManager,
                           Ref<Battle::StatusEffects::StatusEffectData> statusEffectData,
                           Ref<Relics::RelicManager> relicManager, Ref<Battle::EnemyInfoManager> enemyInfoManager);

}  // namespace SpawnerFactory
