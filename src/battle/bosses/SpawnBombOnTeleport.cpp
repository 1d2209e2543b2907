/*
 * Answers the teleporter's TeleportingBack event by putting a bomb on a free marker. Whether a
 * marker is taken shows in its children: PlaceBomb parents the bomb to it, and PickFreeMarker
 * looks there for an active one. A bomb that has gone inactive leaves its marker free and is
 * revived in place of a new one.
 */
#include "battle/bosses/SpawnBombOnTeleport.h"

#include "battle/enemies/TeleportEnemy.h"
#include "board/pegs/Bomb.h"
#include "board/prediction/PredictionManager.h"
#include "platform/tween/Tweens.h"

namespace Battle::PegBehaviour {
namespace {

/// The first without a live bomb, going round from a random one.
Ref<PegSpawnPosition> PickFreeMarker() {
    auto markers = Scenes::FindAll<PegSpawnPosition>();
    if (markers.empty()) return nullptr;
    // With four markers and a start of 2 the order becomes 2, 3, 0, 1; if marker 2 holds a live
    // bomb, 3 is taken.
    std::rotate(markers.begin(), markers.begin() + Random::Range(0, static_cast<int>(markers.size())), markers.end());
    const auto free =
        std::ranges::find_if(markers, [](Ref<PegSpawnPosition> marker) { return !marker->GetInChildren<Bomb>(); });
    return free == markers.end() ? nullptr : *free;
}

}  // namespace

REGISTER_TYPE(PegSpawnPosition);

void SpawnBombOnTeleport::Describe(Fields<SpawnBombOnTeleport>& fields) {
    fields.Add("_bombPrefab", &SpawnBombOnTeleport::_bombPrefab)
        .Add("lerpAnimTime", &SpawnBombOnTeleport::lerpAnimTime);
}
REGISTER_TYPE(SpawnBombOnTeleport);

void SpawnBombOnTeleport::OnActivated() {
    Listen(Get<TeleportEnemy>()->TeleportingBack, &SpawnBombOnTeleport::CheckForBombSpawn);
}

void SpawnBombOnTeleport::CheckForBombSpawn() {
    const auto marker = PickFreeMarker();
    if (!marker) return;
    SceneObject& bomb = PlaceBomb(marker->Object())->Object();
    // The update is requested when the growth ends, so that the prediction meets the bomb at its
    // full size.
    Tweens::Scale(bomb, 1, lerpAnimTime)->From(0.0f)->Then(&bomb, [] {
        PredictionManager::RequestSimulationPegboardUpdate();
    });
}

Ref<Bomb> SpawnBombOnTeleport::PlaceBomb(SceneObject& marker) const {
    if (const auto spent = marker.GetInChildren<Bomb>(Search::INCLUDE_INACTIVE)) {
        spent->Object().SetActive(true);
        spent->CompletelyResetBomb();
        return spent;
    }
    const auto bomb = Instantiate(_bombPrefab, {.parent = marker, .position = marker.Position()});
    // A revived bomb has already returned above, so this event goes out for new bombs alone.
    Peg::OnPegAdded(bomb->Object());
    return bomb;
}

}  // namespace Battle::PegBehaviour
