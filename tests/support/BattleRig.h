#pragma once

#include "battle/flow/BattleController.h"
#include "run/relics/RelicEffect.h"
#include "support/Harness.h"

class PachinkoBall;

/// What a battle starts with. The defaults make every figure predictable; BattleRig.cpp describes their content.
struct BattleSetup {
    /// Template names. `PlainOrb` deals 5 for each peg, and 8 on a crit.
    std::vector<std::string> orbs{"PlainOrb", "PlainOrb", "PlainOrb"};
    std::vector<Relics::RelicEffect> relics;
    /// An asset name. `Sparring` has one `Dummy`, with 1000 health and a blow of 5, in the front slot.
    std::string room = "Sparring";
    /// Fields that replace the room's own, as they are written in content.
    std::string roomChanges;
    int ladderLevel = 0;
    float health = 100;
};

/// Plays the real battle scene. An orb is dropped through an open lane, and the pegs that it should score are struck by
/// hand, so that no figure depends on how it bounces.
class BattleRig {
public:
    using State = BattleController::BattleState;

    explicit BattleRig(Harness& game) : _game(game) {}

    /// Loads the scene as the map would, without tutorials, and steps until the first orb can be fired.
    void Start(const BattleSetup& setup = {});

    /// A whole turn: fires, strikes that many regular pegs, and steps until the next orb can be fired or the battle is
    /// over.
    void PlayTurn(int hits);
    void Fire(Vec2 direction = {0, -1});
    /// Activates pegs of that kind as an orb would.
    void Strike(int count, Peg::PegType type = Peg::PegType::REGULAR);
    /// False when the battle stalls.
    bool AwaitOrb();
    void Discard();
    /// Wins on the spot, skips the rewards, and steps until the orb that picks among so many rooms can be fired.
    void WinAndWalkToFork(int rooms);

    static State CurrentState() { return BattleController::CurrentBattleState; }
    static bool IsOver() { return CurrentState() == State::AWAITING_POST_BATTLE_CONTROLLER; }
    static Ref<BattleController> Controller();
    static Ref<PachinkoBall> Orb();
    static Ref<EnemyManager> Roster();
    /// In order of arrival, among those that still stand.
    static Ref<Battle::Enemies::Enemy> EnemyAt(int index);
    static Ref<Battle::StatusEffects::PlayerStatusEffectController> Statuses();
    static float PlayerHealth();

private:
    void AddSparringContent();
    void SetUpRun(const BattleSetup& setup);

    Harness& _game;
    int _battles = 0;
};
