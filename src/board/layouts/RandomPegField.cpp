/*
 * Fills an area with randomly placed pegs and can move the same pegs to new places after each
 * turn. The first run scatters points, draws a template for each and keeps what it made in
 * `_pegs`, the list that the later methods work on. At a turn's end a new scattering is sought
 * with room for the whole list; the pegs then shrink, jump and grow back, and the prediction is
 * told once they have settled. The menu's helpers search or reset the same list.
 */
#include "board/layouts/RandomPegField.h"

#include "battle/flow/BattleController.h"
#include "board/layouts/GeneratedPegs.h"
#include "board/layouts/PoissonDisc.h"
#include "board/pegs/Bomb.h"
#include "board/prediction/PredictionManager.h"
#include "common/ListExtensions.h"
#include "platform/tween/Tweens.h"

namespace Battle::PegBehaviour {
namespace {

/// After so many scatterings with too few points, the pegs stay where they are for a turn.
constexpr int MAX_SCATTER_TRIES = 20;

// A peg that no longer exists counts as settled, so the wait can't hang on it.
bool IsGrowing(const Ref<Peg>& peg) { return peg && Tweens::IsRunning(peg->Object()); }

}  // namespace

void RandomPegField::Describe(Fields<RandomPegField>& fields) {
    fields.Add("pegPrefabs", &RandomPegField::pegPrefabs)
        .Add("pegTypeSpawnRatio", &RandomPegField::pegTypeSpawnRatio)
        .Add("spawnObjectRadius", &RandomPegField::spawnObjectRadius)
        .Add("samplesBeforeRejection", &RandomPegField::samplesBeforeRejection)
        .Add("moveEveryTurn", &RandomPegField::moveEveryTurn)
        .Add("moveObjectsRetrySampleBoost", &RandomPegField::moveObjectsRetrySampleBoost)
        .Add("moveTransformTime", &RandomPegField::moveTransformTime);
}
REGISTER_TYPE(RandomPegField);

void RandomPegField::OnActivated() { Listen(BattleController::OnTurnComplete, &RandomPegField::TurnComplete); }

void RandomPegField::OnFirstRun() {
    if (!isDummy) CreatePegs();
}

void RandomPegField::CreatePegs() {
    if (!_pegs.empty()) return;

    _area = TakeMarkedArea(Object());
    for (const Vec2& point : FindSpawnPoints()) {
        if (const auto prefab = DrawPrefab()) {
            _pegs.push_back(
                Instantiate(prefab, {.parent = Object().Parent(), .position = Vec3(point, Object().Position().z)}));
        }
    }

    // A field's bombs go off once and never come back.
    auto pegs = _pegs;
    // Only the copy loses its bombs. `_pegs` keeps them, so they still move with the field.
    std::erase_if(pegs, [](const Ref<Peg>& peg) { return peg->Has<Bomb>(); });
    HandToBattle(pegs);
}

std::vector<Vec2> RandomPegField::FindSpawnPoints() const {
    auto points = PoissonDisc::Scatter(_area.Size(), spawnObjectRadius, samplesBeforeRejection);
    // The scattering counts from (0, 0), so its points are shifted to the area's lower corner.
    for (Vec2& point : points) point += _area.min;
    return points;
}

Ref<Peg> RandomPegField::DrawPrefab() const {
    const float draw = Random::Value();
    for (std::size_t i = 0; i < std::min(pegPrefabs.size(), pegTypeSpawnRatio.size()); ++i) {
        // The first threshold that reaches the draw wins. With 0.7 and 0.9, a draw of 0.5 takes
        // the first template, 0.8 the second, and 0.95 none. A threshold lower than one before it
        // would never be chosen.
        if (pegTypeSpawnRatio[i] >= draw) return pegPrefabs[i];
    }
    return nullptr;
}

void RandomPegField::TurnComplete() {
    if (!moveEveryTurn || isDummy) return;

    for (int attempt = 0; attempt < MAX_SCATTER_TRIES; ++attempt) {
        const auto points = FindSpawnPoints();
        // Gaps left by vanished pegs count too, since the list keeps its length and `MovePegs`
        // pairs pegs and points by index.
        if (points.size() >= _pegs.size()) {
            MovePegs(points);
            return;
        }
        // The raise stays for later turns: after two failed tries with the defaults, 25 samples
        // have become 35.
        samplesBeforeRejection += moveObjectsRetrySampleBoost;
        Log::Info("Retry Shuffle on RandomPegField. Current Samples: {}", samplesBeforeRejection);
    }
}

void RandomPegField::MovePegs(const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < _pegs.size(); ++i) {
        if (!_pegs[i]) continue;

        const Ref<SceneObject> peg = _pegs[i]->Object();
        // The point is copied into the callback, because the list of points is gone by the time
        // the shrinking ends.
        Tweens::Scale(peg, 0.0f, moveTransformTime)->Then(this, [this, peg, point = points[i]] {
            MovePegAndScale(peg, point);
        });
    }
    // Runs alongside the tweens, so the turn's handler returns without waiting for them.
    Run(RequestPredictionUpdate());
}

void RandomPegField::MovePegAndScale(Ref<SceneObject> peg, Vec2 point) const {
    // Moved at scale 0, so the jump isn't seen.
    peg->SetPosition(point);
    Tweens::Scale(peg, 1.0f, moveTransformTime);
}

Routine RandomPegField::RequestPredictionUpdate() {
    // Covers both tweens and one physics step: with the default time, 0.4 seconds and a step.
    // Asking earlier would show the prediction pegs that are still small or on the way.
    co_await Seconds(moveTransformTime * 2 + Time::FIXED_STEP);
    // Each tween ends on a frame, so slow frames leave the pegs a little behind the clock.
    while (std::ranges::any_of(_pegs, IsGrowing)) co_await NextFrame();
    PredictionManager::RequestSimulationPegboardUpdate();
}

void RandomPegField::ResetAllPegs() {
    for (const auto& peg : _pegs) {
        if (peg && peg->IsDisabled()) peg->Reset(false);
    }
}

bool RandomPegField::ContainsPeg(Ref<Peg> peg) const {
    // The list may hold empty entries, so a null peg is refused before the search.
    return peg && NubbinUtils::ListExtensions::Contains(_pegs, peg);
}

void RandomPegField::ConvertRandomPegToReset() {
    constexpr auto RESET = Peg::PegType::RESET;
    // Pegs that are down, can't take the role or already have it are passed over.
    const auto found = FindRandomPeg(
        [](const Peg& peg) { return !peg.IsDisabled() && peg.SupportsPegType(RESET) && peg.pegType != RESET; });
    if (found) {
        found->ConvertPegToType(RESET);
    } else {
        Log::Warning("RandomPegField->ConvertRandomPegToReset couldn't find a valid peg to convert!");
    }
}

Vec2 RandomPegField::GetRandomPegPosition() const {
    const auto found = FindRandomPeg([](const Peg& peg) { return !peg.IsDisabled(); });
    return found ? Vec2(found->Object().Position()) : Vec2(0, 0);
}

Ref<Peg> RandomPegField::FindRandomPeg(const std::function<bool(const Peg&)>& accept) const {
    const int count = static_cast<int>(_pegs.size());
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        // Wraps round the end: with five pegs and a start at 3, the order is 3, 4, 0, 1, 2. The
        // search ends at the first peg accepted, and gives null if none is.
        const auto& peg = _pegs[(start + step) % count];
        if (peg && accept(*peg)) return peg;
    }
    return nullptr;
}

}  // namespace Battle::PegBehaviour
