/*
 * Drives one run in a loop: the player acts until NeedsAttention stops it, and Play decides what
 * the stop means. A stop is an end screen, a quit, a return to the main menu or a planned
 * relaunch, and as long as a save exists the last three go on from it. The saved floor count
 * therefore tells both whether the run still exists and whether a map is new.
 */
#include "playtest/players/Playthrough.h"

#include "playtest/players/Sight.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/StaticGameData.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/Launch.h"
#include "world/map/MapController.h"
#include "world/map/MapSaveData.h"

namespace {

bool IsOnMap() { return Scenes::Active()->Name().ends_with("Map"); }

/// The floors behind the saved run; -1 when there is none.
int SavedFloor() {
    const auto saved = RunSaveData::Find<Map::MapControllerSaveData>();
    return saved ? saved->TotalFloorCount : -1;
}

}  // namespace

void Playthrough::OpenProfile(int ladderLevel) {
    using enum Nubbin::Achievements::AchievementData::AchievementId;
    const auto profile = Saving::PersistentPlayerData::Instance();
    for (auto& [runClass, completed] : profile->DedoruzurLevels) completed = ladderLevel - 1;
    for (const auto id : {SHIELD_AMOUNT_AT_END_OF_BATTLE, POISON_AMOUNT_ON_ENEMY, DEFEAT_DRAGON_BOSS}) {
        Nubbin::Achievements::AchievementManager::Grant(id);
    }
    profile->SavePersistentData();
}

Playthrough::Outcome Playthrough::Play() {
    if (!Sight::IsInScene("MainMenu")) LaunchGame();
    if (_plan.ladderLevel > 0 || _plan.runClass != Nubbin::ClassSystem::Class::Nubbin) OpenProfile(_plan.ladderLevel);
    if (!_player.StartRun(_plan.runClass, _plan.ladderLevel)) return Outcome::STALLED;

    while (_player.PlayUntil([this] { return NeedsAttention(); })) {
        if (Sight::IsInScene("FinalWinScene")) return Outcome::WON;
        if (_player.HasGivenUp()) return Outcome::GAVE_UP;
        // A monkey may also quit, or abandon the run.
        if (Sight::IsInScene("LoseScene") || SavedFloor() < 0) return Outcome::LOST;
        // At the main menu with the run still saved, continuing is enough; any other stop that
        // gets this far needs a fresh launch first.
        if (!Sight::IsInScene("MainMenu") || Application::IsQuitting()) Relaunch();
        if (!_player.ContinueRun()) break;
    }
    return Outcome::STALLED;
}

bool Playthrough::ReturnToMenu() {
    return _player.PlayUntil([] { return Sight::IsInScene("MainMenu"); });
}

bool Playthrough::NeedsAttention() {
    if (_plan.watch) _plan.watch();
    if (Map::MapController::instance) _act = Map::MapController::instance->Act;
    // After a relaunch at floor 4 the continued run shows floor 4 again, and 4 > 4 is false, so it
    // plays on; floor 5 brings the next relaunch.
    if (_plan.relaunch && IsOnMap() && SavedFloor() > _relaunchedAt) return true;
    return Application::IsQuitting() || Sight::IsInScene("FinalWinScene") || Sight::IsInScene("LoseScene") ||
           Sight::IsInScene("MainMenu");
}

void Playthrough::Relaunch() {
    _relaunchedAt = SavedFloor();
    // Read before the relaunch, and assigned rather than added, because GameSeconds already
    // includes the earlier launches.
    _earlierSeconds = GameSeconds();
    // With the same seed, every room would meet the same draws.
    ApplicationOptions options = Application::Options();
    options.seed = Random::Rules().Next();
    _game.Relaunch(options);
    LaunchGame();
}
