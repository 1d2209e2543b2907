#pragma once

#include <map>

#include "platform/core/Random.h"
#include "playtest/players/Hands.h"
#include "playtest/players/Sight.h"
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
    /// A player gives up the run after so many shots in a row that brought no enemy's health lower than it had been,
    /// nor its armour lower than at the shot before: a bare board that nothing refreshes, against an enemy that heals
    /// and is blinded past hitting, goes on for ever.
    static constexpr int HOPELESS_SHOTS = 150;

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

    /// The run was abandoned, as a person does with a battle that nobody can win.
    bool HasGivenUp() const { return _hasGivenUp; }

private:
    /// False when the game asks for nothing.
    bool Act();
    bool OpenChest();
    bool PressWantedControl();
    bool Shoot();
    /// Weighs a shot just fired against what the shots before it have done to the enemies.
    void NoteShot();
    bool GiveUp();
    void Fidget();
    bool ChooseClass(Nubbin::ClassSystem::Class runClass);
    bool ChooseLadderLevel(int level);

    Harness& _game;
    Hands _hands;
    Style _style;
    Generator _chance;
    std::map<Ref<SceneObject>, int> _presses;
    /// Each enemy of this scene as it was at the last shot, but with the lowest health that it has been brought to.
    std::map<Ref<Battle::Enemies::Enemy>, Sight::SeenEnemy> _enemiesSeen;
    int _shotsInVain = 0;
    bool _hasGivenUp = false;
};
