/*
 * Plays short stretches of battle and takes pictures at chosen moments: a turn, bombs, bosses,
 * spells, the way out of a won room, and the endings. Each tour sets up a BattleRig on its Studio,
 * starts a battle from a BattleSetup and drives it by firing or striking. Most moments are found
 * by waiting for a state of the battle and then letting a fixed time pass, so a change to the
 * length of an animation can shift what a picture shows. The hero's class lives in shared content,
 * and the tours that need a certain one set it before they build the rig.
 */
#include "battle/enemies/Enemy.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/Bomb.h"
#include "playtest/players/Hands.h"
#include "playtest/verbs/Screens.h"
#include "run/ladder/DedoruzurManager.h"
#include "support/BattleRig.h"

namespace {

using Battle::StatusEffects::StatusEffectType;
using Nubbin::ClassSystem::Class;
using State = BattleRig::State;

// The aiming hand and the shot get the same value, so the flight in the second picture belongs to
// the aim in the first.
constexpr Vec2 AIM{0.45f, -1};

BattleSetup Starter(std::string room) {
    return {.orbs = {"Stone1", "Stone2", "Stone3", "Dagger1"}, .room = std::move(room)};
}

void SetClass(Class hero) { Content::Get<Dedoruzur::DedoruzurManager>("DedoruzurManager")->currentClass = hero; }

// The seconds count from the moment the state is seen, not from the call, so the time spent
// reaching it does not matter.
void SnapAfter(Studio& studio, State state, float seconds, std::string_view name) {
    studio.StepUntil([state] { return BattleRig::CurrentState() == state; });
    studio.Advance(seconds);
    studio.Snap(name);
}

const ScreenTour TURN("battle-turn", [](Studio& studio) {
    BattleRig battle(studio);
    battle.Start(Starter("ForestEasy1"));
    Hands(studio, Hands::Device::MOUSE).Aim(battle.Orb(), AIM);
    studio.Advance(1);
    studio.Snap("battle-1-aiming");

    battle.Fire(AIM);
    SnapAfter(studio, State::AWAITING_SHOT_COMPLETION, 1.6f, "battle-2-shot");
    SnapAfter(studio, State::ATTACKING, 0.42f, "battle-3-attack");
    // Adds to the 0.42 seconds above, so this picture is taken about 0.72 seconds into the attack.
    studio.Advance(0.3f);
    studio.Snap("battle-4-hit");
});

const ScreenTour BOMBS("battle-bombs", [](Studio& studio) {
    SetClass(Class::Dazirozeva);
    BattleSetup setup = Starter("ForestEasy2");
    setup.relics = {Relics::RelicEffect::SLOT_MULTIPLIERS, Relics::RelicEffect::ADDITIONAL_STARTING_BOMBS};
    BattleRig battle(studio);
    battle.Start(setup);
    battle.Statuses()->ApplyStatusEffects({{StatusEffectType::Strength, 2}, {StatusEffectType::Bulwark, 12}});
    battle.Fire(AIM);
    // Raising the event by hand makes the throw independent of whether the fired orb ever reaches
    // a bomb.
    for (int bomb = 0; bomb < 2; ++bomb)
        Peg::OnPegActivated(Peg::PegType::BOMB, battle.Controller()->GetInChildren<Bomb>());
    SnapAfter(studio, State::THROW_BOMBS, 0.8f, "battle-bombs-thrown");
    studio.StepUntil([] { return BattleRig::Controller()->bombsThrownThisBattleRegular() > 0; });
    studio.Advance(0.15f);
    studio.Snap("battle-bombs-blast");
});

const ScreenTour BOSSES("battle-boss", [](Studio& studio) {
    BattleRig battle(studio);
    for (const char* room : {"ForestBossMoleTree", "CastleBossWall", "MineBossDragon"}) {
        battle.Start(Starter(room));
        studio.Place("Header: { base: RunHeader }");
        studio.Advance(1.5f);
        studio.Snap(fmt::format("battle-boss-{}", room));
    }
});

const ScreenTour SPELLS("battle-spells", [](Studio& studio) {
    BattleRig battle(studio);
    for (const char* spell : {"BurstSpell", "SplashSpell", "BoltSpell", "SpearSpell", "PortalSpell"}) {
        // Doubled braces come out as single ones, {0} is the spell and {1} a bool. "BurstSpell"
        // gives the template BurstSpellOrb with the prefab $BurstSpell and verticalAttack: false;
        // only "BoltSpell" gives true. The template has to be added before Start, whose setup
        // names it.
        studio.AddContent(fmt::format(R"(
templates:
  {0}Orb:
    base: DeckOrb
    components:
      TargetedAttack: {{ locNameString: stone, _thunderPrefab: ${0}, _criticalThunderPrefab: ${0}, verticalAttack: {1},
                        NubbinAttackAnimationTrigger: cast }})",
                                      spell, spell == std::string_view("BoltSpell")));
        battle.Start({.orbs = std::vector(2, fmt::format("{}Orb", spell)),
                      .roomChanges = "starterSpawns: [{ spawnData: Dummy, slot: 3 }]"});
        battle.Fire();
        battle.Strike(5);
        // Timing the picture from the enemy's own action, rather than from the shot, keeps it
        // right however long the shot lasts.
        studio.StepUntil([] { return BattleRig::EnemyAt(0)->CurrentlyActing; });
        studio.Advance(0.1f);
        studio.Snap(fmt::format("battle-spell-{}", spell));
    }
});

const ScreenTour NAVIGATION("battle-navigation", [](Studio& studio) {
    SetClass(Class::Zizezeva);
    BattleRig battle(studio);
    for (int rooms = 1; rooms <= 3; ++rooms) {
        BattleSetup setup = Starter("ForestEasy1");
        // One Dummy and no later waves leave little to win before the walk to the fork, which is
        // what the picture is for.
        setup.roomChanges = "starterSpawns: [{ spawnData: Dummy, slot: 6 }], waveGroups: []";
        battle.Start(setup);
        battle.WinAndWalkToFork(rooms);
        studio.Advance(1);
        studio.Snap(fmt::format("battle-navigation-{}", rooms));
    }
});

const ScreenTour ENDINGS("endings", [](Studio& studio) {
    SetClass(Class::Ravorare);
    BattleRig battle(studio);
    // With so little health, the one turn played below is enough to reach the game over.
    battle.Start({.orbs = {"Stone1", "Stone1"}, .health = 5});
    battle.PlayTurn(1);
    studio.Advance(1.8f);
    studio.Snap("ending-game-over");

    // The first element spells out std::pair so that the list has a type, and the others can then
    // be plain braces.
    for (const auto& [scene, name] :
         {std::pair("LoseScene", "lost"), {"WinScene", "won"}, {"FinalWinScene", "final"}}) {
        studio.LoadScene(scene);
        studio.Advance(1.5f);
        studio.Snap(fmt::format("ending-{}", name));
    }
});

}  // namespace
