#include "playtest/support/FlightWatch.h"

#include "board/orbs/PachinkoBall.h"
#include "support/Harness.h"

namespace {

constexpr std::string_view TRAPPED_KEY = "trappedIn:";

}  // namespace

FlightWatch::FlightWatch(const Harness& game, std::function<std::string()> room) : _game(game), _room(std::move(room)) {
    PachinkoBall::OnShotFired.Add(this, [this] {
        _firedAt = Time::Now();
        _inPlay = 1;
    });
    PachinkoBall::OnAdditionalPachinkoBallCreated.Add(this, [this] { ++_inPlay; });
    PachinkoBall::OnPachinkoBallDestroyed.Add(this, [this] {
        LookForTrappedOrbs();
        // An orb that was never fired also leaves play when its battle ends.
        if (_inPlay == 0 || --_inPlay > 0) return;
        _longestShot = std::max(_longestShot, Time::Now() - _firedAt);
    });
}

void FlightWatch::LookForTrappedOrbs() {
    const auto& lines = _game.LogLines();
    // A player may take lines away.
    _linesRead = std::min(_linesRead, lines.size());
    for (; _linesRead < lines.size(); ++_linesRead) {
        if (lines[_linesRead].text.find(TRAPPED_WARNING) != std::string::npos) ++_trapped[_room()];
    }
}

void FlightWatch::Note(Tally& tally) const {
    tally.NotePeak("longestShotSeconds", _longestShot);
    for (const auto& [room, count] : _trapped) {
        tally.sums["trappedOrbs"] += count;
        tally.sums[std::string(TRAPPED_KEY) + room] += count;
    }
}

void FlightWatch::AddFigures(Report& report, const Tally& tally) {
    std::vector<std::string> rooms;
    for (const auto& [key, count] : tally.sums) {
        if (key.starts_with(TRAPPED_KEY)) rooms.push_back(fmt::format("{} {}", key.substr(TRAPPED_KEY.size()), count));
    }
    report.Add("longestShotSeconds", tally.Peak("longestShotSeconds")).Add("trappedOrbs", tally.Sum("trappedOrbs"));
    report.Add("trappedIn", rooms);
}
