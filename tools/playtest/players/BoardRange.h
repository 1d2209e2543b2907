#pragma once

#include <map>
#include <memory>

#include "playtest/players/Hands.h"

class Peg;
class PegLayout;
class PredictionManager;
namespace Battle {
class PegManager;
}

/// A board without a battle: frame, slots, pegs and aim line, and a hand on the mouse that shoots orbs through them.
class BoardRange : public Entity {
public:
    /// How one flight went.
    struct Shot {
        bool lost = false;
        bool stuck = false;
        int activations = 0;
        /// Activations of a peg that an orb has not left since the peg's last one, in an earlier step: hits that no
        /// new contact made.
        int hitsAtRest = 0;
        float seconds = 0;
        /// How far the orb strayed from the aim line, for as far as the line went; not a number once a place was not.
        float aimError = 0;
        /// Peg, wall and slot events raised before the orb was fired. There should be none.
        int eventsWhileAiming = 0;
    };

    /// Builds the range in the active scene, inside the template `frame`.
    explicit BoardRange(Harness& game, std::string_view frame = "BoardFrame");
    ~BoardRange() override;

    /// Replaces the board with a fresh one.
    void SetUp(const PegLayout& layout);
    void SetUp(Ref<SceneObject> pegsTemplate, Vec2 launchPoint = {0, 4});
    /// Deals the crit and refresh pegs, as a battle would.
    void DealRoles();

    /// Arms a new orb of that template, as a battle arms a drawn one, and points it.
    Ref<PachinkoBall> Aim(Ref<SceneObject> orbTemplate, Vec2 direction);
    void Fire();
    /// Waits for the flight to end.
    Shot Follow();
    Shot Shoot(Ref<SceneObject> orbTemplate, Vec2 direction);
    /// Clears the orb away, and lets the board do what it does between turns.
    void EndTurn();

    SceneObject& Board() const { return *_board; }
    /// True when nothing on the board moves, comes or goes during a shot.
    bool IsStill() const;

private:
    void CountEvent();
    void CountHit(Ref<Peg> peg);
    void AfterStep();
    void CompareWithLine();
    /// Lets go of the pegs that no orb in flight touches any more.
    void LetGoOfLeftPegs();

    Harness& _game;
    Hands _hands;
    Ref<SceneObject> _frame;
    Ref<PredictionManager> _prediction;
    Ref<SceneObject> _board;
    std::unique_ptr<Battle::PegManager> _pegManager;
    Vec2 _launchPoint{0, 0};

    Ref<PachinkoBall> _orb;
    Shot _shot;
    std::vector<Vec2> _line;
    std::size_t _stepsFlown = 0;
    int _steps = 0;
    /// The pegs that an orb has touched ever since it hit them, with the step of the last hit.
    std::map<Ref<Peg>, int> _heldPegs;
};
