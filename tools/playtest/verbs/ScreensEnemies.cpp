/*
 * Pictures the enemies: every battle of an act as it opens, chosen moves of elites and bosses, and
 * enemies being hurt, healed and killed. The tours go through EnterRoom, which starts a fresh
 * battle on the rig they share and lets a second pass. SnapMove then drives the enemies' turns
 * through the roster without firing an orb, while the last tour acts on single enemies by their
 * index.
 */
#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"
#include "playtest/verbs/Screens.h"
#include "run/data/MapDataBattle.h"
#include "support/BattleRig.h"

namespace {

using Battle::StatusEffects::StatusEffectType;

void EnterRoom(Studio& studio, BattleRig& rig, const std::string& act, const std::string& room) {
    BattleSetup setup;
    setup.orbs.assign(6, "Stone1");
    setup.room = act + room;
    // Easy rooms get stage 1, Battle rooms stage 2 and all others, such as Elite1 or BossMole,
    // stage 3. Forest with Battle6 thus asks for the background $ForestStage2.
    const int stage = room.starts_with("Easy") ? 1 : room.starts_with("Battle") ? 2 : 3;
    setup.roomChanges = fmt::format("backgroundOverride: ${}Stage{}", act, stage);
    rig.Start(setup);
    studio.Advance(1);
}

void SnapEveryBattle(Studio& studio, const std::string& act) {
    BattleRig rig(studio);
    for (const auto& battle : Content::All<Data::MapDataBattle>()) {
        const std::string name = battle->Name();
        if (!name.starts_with(act)) continue;
        // EnterRoom joins act and room again, but needs the bare room to choose the stage:
        // "ForestBattle4" is passed as "Battle4".
        EnterRoom(studio, rig, act, name.substr(act.size()));
        studio.Snap("cast-" + name);
    }
}

/// Lets the enemies have whole turns, and snaps some seconds into the next.
void SnapMove(Studio& studio, BattleRig& rig, const std::string& act, const std::string& room, int turnsBefore,
              float seconds) {
    EnterRoom(studio, rig, act, room);
    for (int turn = 0; turn < turnsBefore; ++turn) {
        BattleRig::Roster()->TakeTurns();
        // TakeTurns only sets the turn going; the next one must not start until the enemies have
        // stopped acting.
        studio.StepUntil([] { return !BattleRig::Roster()->EnemiesActing; });
        studio.Advance(1);
    }
    // This turn is not waited out, so the picture catches it in progress. With 3 turns before it,
    // Elite1 of the Forest is saved as moves-ForestElite1-turn-4.
    BattleRig::Roster()->TakeTurns();
    studio.Advance(seconds);
    studio.Snap(fmt::format("moves-{}{}-turn-{}", act, room, turnsBefore + 1));
}

const ScreenTour FOREST("cast-forest", [](Studio& studio) { SnapEveryBattle(studio, "Forest"); });
const ScreenTour CASTLE("cast-castle", [](Studio& studio) { SnapEveryBattle(studio, "Castle"); });
const ScreenTour MINE("cast-mine", [](Studio& studio) { SnapEveryBattle(studio, "Mine"); });

const ScreenTour MOVES("cast-moves", [](Studio& studio) {
    BattleRig rig(studio);
    SnapMove(studio, rig, "Forest", "Elite1", 3, 1.3f);
    SnapMove(studio, rig, "Forest", "BossMole", 1, 0.85f);
    SnapMove(studio, rig, "Forest", "BossSlime", 6, 2);
    SnapMove(studio, rig, "Castle", "BossWall", 1, 1.2f);
    SnapMove(studio, rig, "Castle", "BossBallista", 2, 2.4f);
    SnapMove(studio, rig, "Mine", "BossBrick", 0, 1.3f);
    // Each call enters the room anew, so the turns count from the start of a battle and not from
    // the line before.
    SnapMove(studio, rig, "Mine", "BossDragon", 1, 1);
    SnapMove(studio, rig, "Mine", "BossDragon", 3, 0.9f);
    SnapMove(studio, rig, "Mine", "BossDragon", 4, 0.5f);
});

const ScreenTour SUFFERING("cast-suffering", [](Studio& studio) {
    BattleRig rig(studio);
    EnterRoom(studio, rig, "Forest", "Battle6");
    for (const auto& enemy : BattleRig::Roster()->Enemies) {
        for (const auto status : {StatusEffectType::Thorned, StatusEffectType::Poison})
            enemy->ApplyStatusEffect({status, 3});
    }
    // The room has to hold at least four enemies, as each of the first four is put through
    // something different.
    BattleRig::EnemyAt(0)->Damage(12, false, 1, 1.5f);
    BattleRig::EnemyAt(1)->Damage(30, false);
    BattleRig::EnemyAt(2)->Heal(15);
    BattleRig::EnemyAt(3)->Move({0, 0, 0}, 0);
    studio.Advance(0.3f);
    studio.Snap("enemies-suffering");

    EnterRoom(studio, rig, "Forest", "Battle4");
    rig.Fire();
    // The blow has to be enough to kill the first enemy, since the wait below ends on its death.
    rig.Strike(40);
    studio.StepUntil([] { return BattleRig::EnemyAt(0)->IsDead(); });
    studio.Advance(0.5f);
    studio.Snap("enemies-falling");
});

}  // namespace
