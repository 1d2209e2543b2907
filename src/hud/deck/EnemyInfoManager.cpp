/*
 * Lists the spawns of a battle by turn and shows a window of them as portraits on a scroll.
 * Arrivals roll the scroll up; once it is closed, the oldest portraits are removed, as many new
 * ones are added, and it opens again. The spawn list itself is not shortened:
 * _lastEnemyPreviewedIndex marks how far the portraits have come.
 */
#include "hud/deck/EnemyInfoManager.h"

#include "battle/enemies/Enemy.h"
#include "hud/deck/EnemyInfoElement.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "run/data/SpawnData.h"
#include "run/data/WaveGroup.h"

namespace Battle {

void EnemyInfoManager::Describe(Fields<EnemyInfoManager>& fields) {
    fields.Base<RollingScroll>()
        .Add("_enemyInfoElementPrefab", &EnemyInfoManager::_enemyInfoElementPrefab)
        .Add("_moreUpcomingEnemiesIndicator", &EnemyInfoManager::_moreUpcomingEnemiesIndicator)
        .Add("_enemyInfoContainer", &EnemyInfoManager::_enemyInfoContainer)
        .Add("_maxPreviewCount", &EnemyInfoManager::_maxPreviewCount);
}
REGISTER_TYPE(EnemyInfoManager);

void EnemyInfoManager::Initialize(const std::vector<Data::WaveGroup>& waveGroups) {
    for (const auto& group : waveGroups) {
        for (const auto& wave : group.waveData) {
            // The enemy is read from the prefab, so it can be shown before it has been spawned.
            _upcomingSpawns.push_back({wave.turnNumber, wave.spawnData->enemyPrefab->Get<Enemies::Enemy>()});
        }
    }
    // Stable, so spawns of the same turn keep the order of their groups and waves.
    std::ranges::stable_sort(_upcomingSpawns, {}, &Spawn::turnNumber);

    if (!_moreUpcomingEnemiesIndicator) Log::Error("Missing assignment for MoreUpcomingEnemiesIndicator");
    UpdatePreviewAndReveal(_maxPreviewCount);
}

void EnemyInfoManager::PopSpawn() {
    if (_upcomingSpawns.empty()) return;
    // The first arrival starts the roll; later ones are just counted until it ends. Three arrivals
    // in one roll thus replace three portraits at once.
    if (++_numToPop == 1) RollUpScroll()->Then(this, &EnemyInfoManager::FinishPop);
}

void EnemyInfoManager::FinishPop() {
    const int arrived = std::exchange(_numToPop, 0);
    // More enemies may have arrived than there are portraits.
    for (int i = 0; i < arrived && !_enemyInfoElements.empty(); ++i) {
        _enemyInfoElements.front()->Object().Destroy();
        _enemyInfoElements.pop_front();
    }
    UpdatePreviewAndReveal(arrived);
}

void EnemyInfoManager::UpdatePreviewAndReveal(int count) {
    CreateEnemyImages(count);
    UpdateMoreUpcomingEnemiesIndicator();
    // With nothing left to preview, the scroll stays rolled up.
    if (!_enemyInfoElements.empty()) RevealScroll();
}

void EnemyInfoManager::CreateEnemyImages(int count) {
    for (int i = 0; i < count && _lastEnemyPreviewedIndex + 1 < std::ssize(_upcomingSpawns); ++i) {
        CreateEnemyInfoElement(_upcomingSpawns[++_lastEnemyPreviewedIndex]);
    }
}

void EnemyInfoManager::CreateEnemyInfoElement(const Spawn& spawn) {
    const Ref<EnemyInfoElement> element = Instantiate(_enemyInfoElementPrefab, {.parent = _enemyInfoContainer});
    element->SetEnemy(spawn.enemy);
    _enemyInfoElements.push_back(element);
}

void EnemyInfoManager::UpdateMoreUpcomingEnemiesIndicator() {
    if (!_moreUpcomingEnemiesIndicator) return;
    // The index counts from 0: of 12 spawns with 10 previewed it is 9, which leaves 2 and shows
    // +2.
    const auto unseen = std::ssize(_upcomingSpawns) - 1 - _lastEnemyPreviewedIndex;
    _moreUpcomingEnemiesIndicator->SetText(fmt::format("+{}", unseen));
    _moreUpcomingEnemiesIndicator->Object().SetActive(unseen > 0);
}

}  // namespace Battle
