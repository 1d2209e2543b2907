#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/support/Report.h"
#include "playtest/support/Trials.h"

class Harness;

/// Times each shot from its firing until its last orb has left play, and notes in which room an orb was trapped in
/// flight and had to be ended.
class FlightWatch : public Entity {
public:
    /// The warning with which the game ends a trapped orb.
    static constexpr std::string_view TRAPPED_WARNING = "Killing trapped pachinko ball!";

    /// `room` names the room being played.
    FlightWatch(const Harness& game, std::function<std::string()> room);

    /// Peak "longestShotSeconds"; sums "trappedOrbs" and "trappedIn:" and the room for each room.
    void Note(Tally& tally) const;
    /// Gives the report the longest shot, the trapped orbs, and the rooms they were trapped in with their counts.
    static void AddFigures(Report& report, const Tally& tally);

private:
    void LookForTrappedOrbs();

    const Harness& _game;
    std::function<std::string()> _room;
    double _firedAt = 0;
    int _inPlay = 0;
    double _longestShot = 0;
    std::size_t _linesRead = 0;
    std::map<std::string, int> _trapped;
};
