/*
 * Listens to the orb events for as long as the game plays and keeps running figures, which Note
 * pours into a tally and AddFigures later turns into report members. A shot opens when fired,
 * grows with each additional orb and closes when the count of orbs in play falls to 0.
 */
#include "playtest/support/FlightWatch.h"

#include "board/orbs/PachinkoBall.h"

namespace {

constexpr std::string_view TRAPPED_KEY = "trappedIn:";

}  // namespace

FlightWatch::FlightWatch(std::function<std::string()> room) : _room(std::move(room)) {
    PachinkoBall::OnShotFired.Add(this, [this] {
        _firedAt = Time::Now();
        _inPlay = 1;
    });
    PachinkoBall::OnAdditionalPachinkoBallCreated.Add(this, [this] { ++_inPlay; });
    PachinkoBall::OnStuckPachinkoBallKilled.Add(this, [this](PachinkoBall::StuckRule rule) {
        switch (rule) {
            case PachinkoBall::StuckRule::SLOW: ++_slow; break;
            case PachinkoBall::StuckRule::LINGERING: ++_lingering; break;
            // The room is asked for at this moment, so the orb is booked to where it got trapped.
            case PachinkoBall::StuckRule::TRAPPED: ++_trapped[_room()]; break;
        }
    });
    PachinkoBall::OnPachinkoBallDestroyed.Add(this, [this] {
        // An orb that was never fired also leaves play when its battle ends.
        if (_inPlay == 0 || --_inPlay > 0) return;
        _longestShot = std::max(_longestShot, Time::Now() - _firedAt);
    });
}

void FlightWatch::Note(Tally& tally) const {
    tally.NotePeak("longestShotSeconds", _longestShot);
    // Adds the totals so far, so noting twice into one tally counts the same orbs twice.
    tally.sums["stuckOrbs"] += _slow;
    tally.sums["lingeringOrbs"] += _lingering;
    for (const auto& [room, count] : _trapped) {
        tally.sums["trappedOrbs"] += count;
        tally.sums[std::string(TRAPPED_KEY) + room] += count;
    }
}

void FlightWatch::AddFigures(Report& report, const Tally& tally) {
    std::vector<std::string> rooms;
    for (const auto& [key, count] : tally.sums) {
        // The prefix marks the keys that carry a room: "trappedIn:Cave" with 2 becomes "Cave 2".
        if (key.starts_with(TRAPPED_KEY)) rooms.push_back(fmt::format("{} {}", key.substr(TRAPPED_KEY.size()), count));
    }
    report.Add("longestShotSeconds", tally.Peak("longestShotSeconds")).Add("stuckOrbs", tally.Sum("stuckOrbs"));
    report.Add("lingeringOrbs", tally.Sum("lingeringOrbs")).Add("trappedOrbs", tally.Sum("trappedOrbs"));
    report.Add("trappedIn", rooms);
}
