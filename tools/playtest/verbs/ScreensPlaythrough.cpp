/*
 * Plays a run by machine and pictures its notable moments along the way. Follow hands the plan a
 * watch callback, which names the current moment from act, scene and battle state, and snaps it
 * once it has lasted long enough and has not been seen before. A closing picture follows when play
 * ends.
 */
#include "battle/flow/BattleController.h"
#include "playtest/players/Playthrough.h"
#include "playtest/players/Sight.h"
#include "playtest/verbs/Screens.h"
#include "run/data/StaticGameData.h"
#include "world/map/MapController.h"

namespace {

/// Follows a run, and snaps each kind of moment the first time that it comes in an act.
class Onlooker {
public:
    Onlooker(Studio& studio, std::string prefix) : _studio(studio), _prefix(std::move(prefix)) {}

    void Watch() {
        const std::string moment = CurrentMoment();
        // The exchange stores the new moment and returns the old one, so the clock restarts only
        // on a change.
        if (std::exchange(_moment, moment) != moment) _since = Time::RealNow();
        // The insert comes last on purpose: a moment that passes in under 0.9 real seconds is not
        // marked as seen and can still be snapped later.
        if (moment.empty() || Time::RealNow() - _since < SETTLING_SECONDS || !_seen.insert(moment).second) return;
        // The size already includes this moment, so numbering starts at 01.
        _studio.Snap(fmt::format("{}-{:02}-{}", _prefix, _seen.size(), moment));
    }

private:
    static constexpr double SETTLING_SECONDS = 0.9;

    /// Empty for a moment that is not worth a picture.
    static std::string CurrentMoment() {
        // Without a map controller the act counts as 0.
        const auto map = Map::MapController::instance;
        const std::string place = fmt::format("act{}-{}", map ? map->Act : 0, Scenes::Active()->Name());
        if (!Sight::IsInScene("Battle")) return place;

        // Outside a battle the place alone is the moment; within one, the state tells moments
        // apart. States not listed give an empty name and no picture.
        switch (BattleController::CurrentBattleState) {
            using enum BattleController::BattleState;
            case AWAITING_SHOT_COMPLETION: return fmt::format("{}-shot-{}", place, FloorBand());
            case AWAITING_ENEMY_MOVEMENT: return place + "-enemies";
            case AWAITING_POST_BATTLE_CONTROLLER: return place + "-rewards";
            case NAVIGATION: return place + "-navigation";
            default: return {};
        }
    }

    static int FloorBand() {
        constexpr int FLOORS_PER_PICTURE = 3;
        // Integer division puts floors 0 to 2 in band 0 and 3 to 5 in band 1, so shots are
        // pictured again as the run goes on.
        return StaticGameData::totalFloorCount / FLOORS_PER_PICTURE;
    }

    Studio& _studio;
    std::string _prefix;
    std::string _moment;
    double _since = 0;
    std::set<std::string> _seen;
};

void Follow(Studio& studio, std::string prefix, Playthrough::Plan plan) {
    Onlooker onlooker(studio, prefix);
    // The callback holds a reference, so the onlooker must live until Play returns.
    plan.watch = [&onlooker] { onlooker.Watch(); };
    // A seed has to be given in the options, as value() throws on an empty optional.
    plan.seed = Application::Options().seed.value();
    Playthrough(studio, plan).Play();
    studio.Advance(2);
    studio.Snap(prefix + "-end");
}

const ScreenTour MOUSE("run-mouse", [](Studio& studio) { Follow(studio, "run-mouse", {}); });
const ScreenTour GAMEPAD("run-gamepad", [](Studio& studio) {
    Follow(studio, "run-gamepad",
           {.device = Hands::Device::GAMEPAD, .runClass = Nubbin::ClassSystem::Class::Ravorare, .ladderLevel = 2});
});

}  // namespace
