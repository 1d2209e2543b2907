#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/support/Report.h"
#include "playtest/support/Trials.h"

/// Times each shot from its firing until its last orb has left play, and counts the orbs that the game had to end
/// because they were held on the board: too slow, kept to one spot, or trapped in flight, with the rooms of the last.
class FlightWatch : public Entity {
public:
    /// `room` names the room being played.
    explicit FlightWatch(std::function<std::string()> room);

    /// Peak "longestShotSeconds"; sums "stuckOrbs", "lingeringOrbs", "trappedOrbs" and "trappedIn:" and the room
    /// for each room.
    void Note(Tally& tally) const;
    /// Gives the report the longest shot, the orbs that each rule ended, and the rooms of the trapped ones with their
    /// counts.
    static void AddFigures(Report& report, const Tally& tally);

private:
    std::function<std::string()> _room;
    double _firedAt = 0;
    int _inPlay = 0;
    double _longestShot = 0;
    int _slow = 0;
    int _lingering = 0;
    std::map<std::string, int> _trapped;
};
