#pragma once

#include <map>

#include "platform/core/Random.h"
#include "playtest/players/Hands.h"
#include "run/data/Class.h"

/// Someone at the controls. A player looks at the screen and acts only through its `Hands`.
class Player {
public:
    enum class Style {
        /// Aims well and spends sensibly.
        CAREFUL,
        /// Aims anywhere and takes any choice.
        RANDOM,
        /// Does the same, and in between presses whatever there is, wherever and whenever.
        MONKEY
    };

    /// The game is stalled when it neither asks for input nor moves on for this many game seconds.
    static constexpr float LONGEST_SILENCE = 120;
    /// And when one scene lasts this long, whatever it asks.
    static constexpr float LONGEST_SCENE = 3600;

    Player(Harness& game, Hands::Device device, Style style, std::uint64_t seed)
        : _game(game), _hands(game, device), _style(style), _chance(seed) {}

    Hands& GetHands() { return _hands; }

    /// Plays whatever the game asks until the condition holds. False when the game has stalled.
    bool PlayUntil(const std::function<bool()>& isDone);

    // From the main menu to the scene after it. False when something needed could not be pressed.
    bool StartRun(Nubbin::ClassSystem::Class runClass = {}, int ladderLevel = 0);
    bool ContinueRun();

    /// Waits for the control of that name to be in reach, and presses it.
    bool PressWhenShown(std::string_view name);

    /// What could be pressed just now, for the report of a stall.
    static std::string DescribeScreen();

private:
    /// False when the game asks for nothing.
    bool Act();
    bool OpenChest();
    bool PressWantedControl();
    bool Shoot();
    void Fidget();
    bool ChooseClass(Nubbin::ClassSystem::Class runClass);
    bool ChooseLadderLevel(int level);

    Harness& _game;
    Hands _hands;
    Style _style;
    Generator _chance;
    std::map<Ref<SceneObject>, int> _presses;
};
