#pragma once

#include <map>
#include <string>

namespace Nubbin::Achievements {

struct Achievement;

/// The table of all achievements, and which of them are unlocked.
class AchievementData {
public:
    /// Also the index of the profile's achievement flags.
    enum class AchievementId {
        DEFEAT_MOLE_BOSS = 0,
        DEFEAT_SLIME_BOSS = 1,
        DEFEAT_WALL_BOSS = 2,
        DEFEAT_BALLISTA_BOSS = 3,
        DEFEAT_ANY_BOSS_FIRST_TURN = 4,
        DIE_IN_TEXT_SCENARIO = 5,
        DEAL_EXACTLY_ONE_DAMAGE = 6,
        DEAL_X_DAMAGE_IN_ONE_SHOT = 7,
        DEAL_EXACT_DAMAGE_TO_ENEMY = 8,
        CLEAR_PEGBOARD = 9,
        HIT_X_PEGS_IN_ONE_SHOT = 10,
        LEAVE_ENEMY_WITH_ONE_HEALTH = 11,
        BRAMBLE_ENEMY_FOR_X_TURNS = 12,
        DEFEAT_MOLE_TREE = 13,
        DEFEAT_BRICK_BOSS = 14,
        DEFEAT_SAPPER_BOSS = 15,
        REACH_DEDORUZUR_5 = 16,
        REACH_DEDORUZUR_10 = 17,
        REACH_DEDORUZUR_15 = 18,
        MULTIPLE_SLIME_BOUNCES = 19,
        POISON_AMOUNT_ON_ENEMY = 20,
        SHIELD_AMOUNT_AT_END_OF_BATTLE = 21,
        DEFEAT_FOREST_BOSS3 = 22,
        DEFEAT_CASTLE_BOSS3 = 23,
        DEFEAT_DRAGON_BOSS = 24,
    };

    /// The poison on one enemy that earns `POISON_AMOUNT_ON_ENEMY`.
    static constexpr int POISON_UNLOCK_AMOUNT = 50;

    static std::map<AchievementId, Achievement>& Achievements;
};

using AchievementId = AchievementData::AchievementId;

/// One feat that the profile remembers.
struct Achievement {
    AchievementId Id{};
    std::string Name;
    std::string Description;
    bool Unlocked = false;
};

}  // namespace Nubbin::Achievements
