#pragma once

#include <functional>
#include <map>

#include "playtest/support/Arguments.h"

class Harness;

/// What one trial found, or many together.
struct Tally {
    std::map<std::string, double> sums;
    std::map<std::string, double> peaks;
    /// Any of these fails the playtest.
    std::vector<std::string> problems;
    /// Shown on the trial's line of progress. Many together keep that of the last.
    std::string summary;

    double Sum(const std::string& key) const { return sums.contains(key) ? sums.at(key) : 0; }
    double Peak(const std::string& key) const { return peaks.contains(key) ? peaks.at(key) : 0; }
    void NotePeak(const std::string& key, double value) { peaks[key] = std::max(Peak(key), value); }
    /// Counts the error lines of the game's log under "errors", and makes them problems.
    void NoteErrors(const Harness& game);
};

/// One numbered trial. The same seed plays the same way.
using Trial = std::function<Tally(int seed)>;

/// Plays `count` trials with the seeds from `--seed` on, each in a process of its own so that a crash is only a
/// finding,
/// `--jobs` at a time. It reports progress, and the command that repeats each failure. The sums gain "cpuSeconds".
Tally RunTrials(const Arguments& arguments, int count, const Trial& trial);
