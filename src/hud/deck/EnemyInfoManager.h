#pragma once

#include <deque>

#include "hud/deck/RollingScroll.h"

class Text;
namespace Data {
struct WaveGroup;
}
namespace Battle::Enemies {
class Enemy;
}

namespace Battle {

class EnemyInfoElement;

/// An enemy that a wave will bring.
struct Spawn {
    int turnNumber = 0;
    Ref<Enemies::Enemy> enemy;
};

/// The scroll that previews the enemies still to come, in the order of their arrival.
class EnemyInfoManager : public RollingScroll {
public:
    static void Describe(Fields<EnemyInfoManager>& fields);

    void Initialize(const std::vector<Data::WaveGroup>& waveGroups);
    /// An enemy has arrived, and so leaves the preview.
    void PopSpawn();

private:
    /// Previews up to `count` further spawns.
    void CreateEnemyImages(int count);
    void CreateEnemyInfoElement(const Spawn& spawn);
    void UpdateMoreUpcomingEnemiesIndicator();
    void FinishPop();
    void UpdatePreviewAndReveal(int count);

    Ref<EnemyInfoElement> _enemyInfoElementPrefab;
    Ref<Text> _moreUpcomingEnemiesIndicator;
    Ref<SceneObject> _enemyInfoContainer;
    int _maxPreviewCount = 10;

    std::vector<Spawn> _upcomingSpawns;
    /// Oldest first.
    std::deque<Ref<EnemyInfoElement>> _enemyInfoElements;
    int _lastEnemyPreviewedIndex = -1;
    /// Arrivals since the scroll began to roll up.
    int _numToPop = 0;
};

}  // namespace Battle
