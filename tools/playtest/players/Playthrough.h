#pragma once

#include "playtest/players/Player.h"

/// One run, from the program's launch to an end screen.
class Playthrough {
public:
    struct Plan {
        Hands::Device device = Hands::Device::MOUSE;
        Player::Style style = Player::Style::CAREFUL;
        Nubbin::ClassSystem::Class runClass{};
        int ladderLevel = 0;
        /// Quits at every map, and continues from the save.
        bool relaunch = false;
        std::uint64_t seed = 1;
        /// Called between frames, for those who measure the run.
        std::function<void()> watch;
    };
    enum class Outcome { WON, LOST, GAVE_UP, STALLED };

    Playthrough(Harness& game, const Plan& plan)
        : _game(game), _plan(plan), _player(game, plan.device, plan.style, plan.seed) {}

    /// Launches the game, unless it is running already.
    Outcome Play();
    /// Goes from the end screen back to the main menu.
    bool ReturnToMenu();

    double GameSeconds() const { return _earlierSeconds + Time::RealNow(); }
    /// From 1 to 3.
    int Act() const { return _act; }

    /// Gives the profile what a player would have earned by then: every class, and the ladder up to that level.
    static void OpenProfile(int ladderLevel);

private:
    bool NeedsAttention();
    void Relaunch();

    Harness& _game;
    Plan _plan;
    Player _player;
    double _earlierSeconds = 0;
    int _act = 1;
    /// The floor of the last relaunch, which the continued run comes to again.
    int _relaunchedAt = -1;
};
