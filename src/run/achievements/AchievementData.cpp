/*
 * Builds the achievement table, with one row for each id, all locked at first. The same map is
 * both the catalogue and the live state: AchievementManager looks rows up in it by id and has
 * their Unlocked flag set in place.
 */
#include "run/achievements/AchievementData.h"

#include "platform/core/ClassWide.h"

namespace Nubbin::Achievements {
namespace {

std::map<AchievementId, Achievement> MakeTable() {
    using enum AchievementData::AchievementId;
    // Rows give only Id and Name, so Description stays empty and Unlocked false. A new enum value
    // needs a row here, since lookups use at, which throws for a missing key.
    const Achievement all[] = {
        {DEFEAT_MOLE_BOSS, "Defeat Mole Boss"},
        {DEFEAT_SLIME_BOSS, "Defeat Slime Boss"},
        {DEFEAT_WALL_BOSS, "Defeat Wall Boss"},
        {DEFEAT_BALLISTA_BOSS, "Defeat Ballista Boss"},
        {DEFEAT_ANY_BOSS_FIRST_TURN, "Defeat any boss on the first turn"},
        {DIE_IN_TEXT_SCENARIO, "Die in a Text Scenario"},
        {DEAL_EXACTLY_ONE_DAMAGE, "Deal exactly one damage"},
        {DEAL_X_DAMAGE_IN_ONE_SHOT, "Deal X damage in one shot"},
        {DEAL_EXACT_DAMAGE_TO_ENEMY, "Deal the exact damage to kill the enemy"},
        {CLEAR_PEGBOARD, "Clear a pegboard"},
        {HIT_X_PEGS_IN_ONE_SHOT, "Hit X pegs in one shot"},
        {LEAVE_ENEMY_WITH_ONE_HEALTH, "Leave an enemy with just 1 health point"},
        {BRAMBLE_ENEMY_FOR_X_TURNS, "Bramble the enemy for X turns"},
        {DEFEAT_MOLE_TREE, "Defeat Mole Tree"},
        {DEFEAT_BRICK_BOSS, "Defeat Brick Boss"},
        {DEFEAT_SAPPER_BOSS, "Defeat Sapper Boss"},
        {REACH_DEDORUZUR_5, "Reach Dedoruzur 5"},
        {REACH_DEDORUZUR_10, "Reach Dedoruzur 10"},
        {REACH_DEDORUZUR_15, "Reach Dedoruzur 15"},
        {MULTIPLE_SLIME_BOUNCES, "Bounce off 5 different slimed pegs without activating an unslimed peg"},
        {POISON_AMOUNT_ON_ENEMY, "Have X amount of poison inflicted on an enemy"},
        {SHIELD_AMOUNT_AT_END_OF_BATTLE, "Finish a battle with at least X shield"},
        {DEFEAT_FOREST_BOSS3, "Defeat forest boss 3"},
        {DEFEAT_CASTLE_BOSS3, "Defeat castle boss 3"},
        {DEFEAT_DRAGON_BOSS, "Defeat Dragon Boss"},
    };
    std::map<AchievementId, Achievement> table;
    // The key is taken from the row itself, so the two agree from the start. If an id were listed
    // twice, emplace would keep the first row.
    for (const Achievement& achievement : all) table.emplace(achievement.Id, achievement);
    return table;
}

}  // namespace

// Work through this reference: a copy of the map would miss later unlocks.
std::map<AchievementId, Achievement>& AchievementData::Achievements = ClassWide(MakeTable());

}  // namespace Nubbin::Achievements
