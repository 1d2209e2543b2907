/*
 * Plays the same short battle without and with a relic and compares one figure between the two.
 * Each row of the table names the relic, what the player does, the function that reads the figure
 * and the expected difference. Outcome starts the battle, records a baseline in static fields,
 * carries out the play and then calls the measure, which reads the live battle and, for damage and
 * moved pegs, that baseline. The order matters: a measure is only meaningful for the battle that
 * Outcome has just played.
 */
#include "battle/attacks/Attack.h"
#include "board/abilities/MagnetBehavior.h"
#include "platform/physics/Body.h"
#include "run/data/FloatVariable.h"
#include "run/deck/DeckManager.h"
#include "run/gold/CurrencyManager.h"
#include "support/BattleTest.h"

namespace {

using enum Relics::RelicEffect;
using Battle::StatusEffects::StatusEffectType;
using PegType = Peg::PegType;

/// Dummies of the kinds that some relics single out.
constexpr const char* KINDS = R"(
templates:
  PlantDummy: { base: Dummy, components: { WalkEnemy: { enemyTypes: Plant } } }
  SlimeDummy: { base: Dummy, components: { WalkEnemy: { enemyTypes: Slime } } }
  ArmouredDummy: { base: Dummy, components: { WalkEnemy: { projectileAttackDamageMod: 0.5 } } }
assets:
  PlantDummy: { type: SpawnData, enemyPrefab: $PlantDummy }
  SlimeDummy: { type: SpawnData, enemyPrefab: $SlimeDummy }
  ArmouredDummy: { type: SpawnData, enemyPrefab: $ArmouredDummy }
)";

/// What the player does after the battle has started.
enum class Play {
    // Measures the board, orb or player as the start of the battle left them, with no shot fired.
    NOTHING,
    // The battle is won and one orb is shot on the navigation board.
    NAVIGATION,
    NAVIGATION_COINS,
    // Six pegs struck in one shot, against thirty for LONG_TURN, which serves the rules that need
    // many hits.
    TURN,
    LONG_TURN,
    CONTACTS,
    SWEEPS,
    // Like TURN, but measured before the enemies move.
    ATTACK,
    COINS,
    FLIGHT,
    CRIT,
    REFRESH,
    BOMB,
    WALLS,
    BUMPERS,
    // Three turns with three orbs, enough to use up the deck.
    RELOAD
};

/// For each relic with a rule that one battle can show: a battle played with it and without it, and how much the
/// figure that its description names differs between the two. A `delta` of `MORE` asks only that it grows.
class EveryRelicTest : public BattleTest {
protected:
    // Infinity can't be mistaken for a real difference, and unlike NaN it compares equal to
    // itself, so the test can pick these rows out with ==.
    static constexpr float MORE = std::numeric_limits<float>::infinity();
    // Leaves room in both directions: the table expects heals of 2 as well as a loss of 3.
    static constexpr float HEALTH = 50;

    using Measure = float (*)();

    struct Case {
        Relics::RelicEffect relic;
        Play play;
        // A plain function pointer, so a measure can capture nothing and has to find its data in
        // static fields or global state.
        Measure measure;
        float delta;
        /// Owned in both battles, for rules that build on another.
        std::vector<Relics::RelicEffect> also = {};
        std::string room = "starterSpawns: [{ spawnData: Dummy, slot: 3 }]";
        std::string orb = "PlainOrb";
    };

    // The dummies must exist before a battle starts, since rooms refer to them by name.
    EveryRelicTest() { AddContent(KINDS); }

    // Plays one battle and returns its figure. The relics in `also` are owned either way, so the
    // difference between two calls comes from the tested relic alone.
    float Outcome(const Case& test, bool owned) {
        std::vector<Relics::RelicEffect> relics = test.also;
        if (owned) relics.push_back(test.relic);
        // Three copies of one orb, so it doesn't matter which is drawn first.
        Start({.orbs = {test.orb, test.orb, test.orb}, .relics = relics, .roomChanges = test.room, .health = HEALTH});
        // The baselines are renewed here, after the start and before the first shot, so that
        // nothing from the previous battle leaks into this one.
        enemyHealthAtStart = 0;
        for (const auto& enemy : Roster()->Enemies) enemyHealthAtStart += enemy->CurrentHealth;
        refreshPegsAtStart = RefreshPegSet();
        if (test.play == Play::RELOAD) {
            // The fight may end before the third turn, and no further turn can be played then.
            for (int turn = 0; turn < 3 && !IsOver(); ++turn) PlayTurn(1);
        } else if (test.play == Play::NAVIGATION || test.play == Play::NAVIGATION_COINS) {
            // Won, and the orb that picks the way goes straight down the middle, into a slot that leads nowhere.
            WinAndWalkToFork(2);
            Fire();
            // The coins are collected on the navigation board, after the battle's own board has
            // been left.
            if (test.play == Play::NAVIGATION_COINS) PlayShot(Play::COINS);
            Advance(3);
        } else if (test.play == Play::ATTACK) {
            // Statuses that last a turn are gone once the enemies have moved.
            Fire();
            Strike(6);
            StepUntil([] { return CurrentState() == State::AWAITING_ENEMY_MOVEMENT; });
        } else if (test.play != Play::NOTHING) {
            Fire();
            PlayShot(test.play);
            // Waits until the next orb is ready, so damage and enemy moves of this turn are
            // already in the figure.
            EXPECT_TRUE(AwaitOrb());
        }
        return test.measure();
    }

    static float CritPegs() { return PegsOf(PegType::CRIT); }
    static float RefreshPegs() { return PegsOf(PegType::RESET); }
    static float BombPegs() { return PegsOf(PegType::BOMB); }
    static float Coins() {
        int coins = 0;
        for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) coins += peg->NumCoins();
        return static_cast<float>(coins);
    }
    // The argument is the number of crits: 0 gives the plain damage and 1 the critical damage.
    static float DamagePerPeg() { return Orb()->Get<Battle::Attacks::Attack>()->GetModifiedDamagePerPeg(0); }
    static float CritDamagePerPeg() { return Orb()->Get<Battle::Attacks::Attack>()->GetModifiedDamagePerPeg(1); }
    static float Strength() { return static_cast<float>(Statuses()->EffectStrength(StatusEffectType::Strength)); }
    static float Balance() { return static_cast<float>(Statuses()->EffectStrength(StatusEffectType::Balance)); }
    static float Health() { return PlayerHealth(); }
    static float Gold() { return static_cast<float>(Currency::CurrencyManager::Instance()->GoldAmount()); }
    static float MaxHealth() { return Content::Get<FloatVariable>("PlayerMaxHealth")->Value(); }
    static float DeckSize() { return static_cast<float>(DeckManager::DeckSize()); }
    static float Discards() { return static_cast<float>(Controller()->MaxDiscardedShots()); }
    // Turned into 1 or 0 so that presence can be compared as a difference like the other figures.
    static float HasMagnet() { return Orb()->Object().Get<Battle::Pachinko::BallBehaviours::MagnetBehavior>() ? 1 : 0; }
    /// Taken by all enemies together, the fallen counted at their full health.
    static float DamageDealt() {
        // An enemy no longer in the roster adds nothing to what is left. With 30 health at the
        // start, one enemy gone and another at 12, the result is 18.
        float left = 0;
        for (const auto& enemy : Roster()->Enemies) left += enemy->CurrentHealth;
        return enemyHealthAtStart - left;
    }
    static float EnemyStatuses() {
        // Adds up intensities rather than counting statuses, so one status of strength 4 weighs as
        // much as four of strength 1.
        int total = 0;
        for (const auto& enemy : Roster()->Enemies)
            for (const auto& status : enemy->StatusEffects()) total += status.Intensity;
        return static_cast<float>(total);
    }
    static float EnemyBlind() {
        int total = 0;
        for (const auto& enemy : Roster()->Enemies)
            for (const auto& status : enemy->StatusEffects())
                if (status.EffectType == StatusEffectType::Blind) total += status.Intensity;
        return static_cast<float>(total);
    }

    static inline float enemyHealthAtStart = 0;
    // These pointers are only compared with those of the current board, never followed.
    static inline std::set<const Peg*> refreshPegsAtStart;

    static std::set<const Peg*> RefreshPegSet() {
        std::set<const Peg*> pegs;
        for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) {
            if (peg->pegType == PegType::RESET) pegs.insert(peg.Get());
        }
        return pegs;
    }
    /// Refresh pegs that were not refresh pegs when the battle began.
    static float MovedRefreshPegs() {
        std::vector<const Peg*> moved;
        // Both inputs must be sorted the same way, which std::set guarantees. If A and B were
        // refresh pegs at the start and B and C are now, only C is left over and the result is 1.
        // A peg that merely stopped being one isn't counted.
        std::ranges::set_difference(RefreshPegSet(), refreshPegsAtStart, std::back_inserter(moved));
        return static_cast<float>(moved.size());
    }

private:
    static float PegsOf(PegType type) {
        int count = 0;
        for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) count += peg->pegType == type;
        return static_cast<float>(count);
    }

    // Carries out the part of a play that happens while the orb is in flight, so the caller must
    // have fired first.
    void PlayShot(Play play) {
        switch (play) {
            case Play::TURN: Strike(6); break;
            case Play::LONG_TURN: Strike(30); break;
            case Play::COINS:
                for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) {
                    // Activated directly, so every coin is collected wherever the orb would have
                    // flown.
                    if (peg->NumCoins() > 0) peg->PegActivated(false);
                }
                break;
            case Play::FLIGHT: {
                // Drifts over the board for a while, touching nothing, and then drops down the open lane.
                Step();  // the push of the shot comes with the next step
                const auto body = Orb()->Object().Get<Body>();
                // Without gravity the orb drifts sideways by about one unit in the time below.
                // Gravity has to come back afterwards, or the orb would not drop and the turn
                // would not end.
                body->gravityScale = 0;
                body->velocity = {0.5f, 0};
                Advance(2);
                body->gravityScale = 1;
                break;
            }
            case Play::CONTACTS:
            case Play::SWEEPS: {
                // As the orb itself touches them, for the rules that count contacts rather than hits.
                int contacts = play == Play::CONTACTS ? 30 : 1000;
                for (int sweep = 0; sweep < 2; ++sweep) {
                    for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) {
                        // The type is tested first, so other pegs don't use up the budget. With 20
                        // regular pegs and 30 contacts, the first sweep makes 20 and the second
                        // 10.
                        if (peg->pegType != PegType::REGULAR || contacts-- <= 0) continue;
                        peg->DoPegCollision(Orb(), Peg::CollisionType::COLLIDER);
                    }
                }
                break;
            }
            case Play::CRIT:
                // Three ordinary pegs go first, so the special peg is struck with hits already
                // behind it.
                Strike(3);
                Strike(1, PegType::CRIT);
                break;
            case Play::REFRESH:
                Strike(3);
                Strike(1, PegType::RESET);
                break;
            case Play::BOMB: Strike(1, PegType::BOMB); break;
            case Play::WALLS:
                // Raises the bounce event itself, which gives exactly three bounces without
                // steering the orb into a wall.
                for (int bounce = 0; bounce < 3; ++bounce)
                    PachinkoBall::OnPachinkoBallWallBounce(Orb()->Object().Position());
                break;
            case Play::BUMPERS:
                for (int bounce = 0; bounce < 3; ++bounce)
                    PachinkoBall::OnPachinkoBallBouncerBounce(Orb()->Object().Position());
                break;
            default: break;
        }
    }
};

TEST_F(EveryRelicTest, OwningItChangesWhatItSays) {
    // Several rows lean on a second relic that makes the effect visible: CRIT_ALSO_REFRESH shows
    // as 2 health only because HEAL_ON_REFRESH_POTION is owned too, and the rows about bombs'
    // damage and blindness own BOMBS_ONE_HIT because BOMB strikes once. A delta of 0 states that
    // something must stay unchanged, as the critical damage does under NON_CRIT_BONUS_DMG. Rows
    // that kill a FrailDummy place another Dummy behind it, so the battle goes on after the death.
    const Case cases[] = {
        {ADDITIONAL_CRIT2, Play::NOTHING, CritPegs, 2},
        {ADDITIONAL_CRIT3, Play::NOTHING, CritPegs, 3},
        {ADDITIONAL_REFRESH2, Play::NOTHING, RefreshPegs, 2},
        {ADDITIONAL_REFRESH3, Play::NOTHING, RefreshPegs, 3},
        {REDUCE_CRIT, Play::NOTHING, CritPegs, -1},
        {REDUCE_CRIT, Play::NOTHING, DamagePerPeg, 2},
        {ALL_ORBS_MORBID, Play::NOTHING, RefreshPegs, -1, {ADDITIONAL_REFRESH2}},
        {ADDITIONAL_BATTLE_GOLD, Play::NOTHING, Coins, 5},
        {NON_CRIT_BONUS_DMG, Play::NOTHING, DamagePerPeg, 1},
        {NON_CRIT_BONUS_DMG, Play::NOTHING, CritDamagePerPeg, 0},
        {HEDGE_BETS, Play::NOTHING, DamagePerPeg, MORE},
        {ALL_IN_RELIC, Play::NOTHING, CritDamagePerPeg, MORE},
        {START_WITH_STR, Play::NOTHING, Strength, 1},
        {STRENGTH_PLUS_ONE, Play::NOTHING, Strength, 1, {START_WITH_STR}},
        {MAX_HEALTH_MEDIUM, Play::NOTHING, MaxHealth, 25},
        {ADD_ORBS_AND_UPGRADE, Play::NOTHING, DeckSize, 2},
        {ADDITIONAL_DISCARD, Play::NOTHING, Discards, 1},
        {PEG_MAGNET, Play::NOTHING, HasMagnet, 1},
        {HEAL_ON_REFRESH_POTION, Play::REFRESH, Health, 2},
        {STRENGTH_ON_REFRESH, Play::REFRESH, Strength, 1},
        {CREATE_GOLD_ON_REFRESH, Play::REFRESH, Coins, 2},
        {REFRESH_DAMAGES_PEG_COUNT, Play::REFRESH, DamageDealt, MORE},
        {REFRESH_ALSO_CRIT, Play::REFRESH, DamageDealt, MORE},
        {CRIT_ALSO_REFRESH, Play::CRIT, Health, 2, {HEAL_ON_REFRESH_POTION}},
        {CRIT_DAMAGES_ENEMIES, Play::CRIT, DamageDealt, 8},
        {POTION_PEGS_COUNT, Play::CRIT, DamageDealt, MORE},
        {SUPER_BOOTS, Play::NAVIGATION, Health, 2},
        {SHUFFLE_REFRESH_PEG, Play::TURN, MovedRefreshPegs, MORE},
        {INCREASED_NAV_GOLD, Play::NAVIGATION_COINS, Gold, MORE, {ADDITIONAL_BATTLE_GOLD}},
        {GOLD_ADDS_TO_DAMAGE, Play::COINS, DamageDealt, MORE, {ADDITIONAL_BATTLE_GOLD}},
        {CONVERT_COIN_TO_DAMAGE, Play::COINS, DamageDealt, MORE, {ADDITIONAL_BATTLE_GOLD}},
        {APPLIES_HEALING_SLIME, Play::SWEEPS, Health, MORE},
        {INFLIGHT_DAMAGE, Play::FLIGHT, DamageDealt, MORE},
        {HEAL_ON_PEG_HITS, Play::LONG_TURN, Health, 2},
        {SPAWN_BOMB_ON_PEG_HITS, Play::CONTACTS, BombPegs, 1},
        {DOUBLE_DAMAGE_HURT_ON_PEG, Play::LONG_TURN, Health, -3},
        {DOUBLE_DAMAGE_HURT_ON_PEG, Play::TURN, DamageDealt, MORE},
        {ATTACKS_DEAL_BLIND, Play::TURN, EnemyBlind, 4},
        {RANDOM_STATUS_EFFECT_ON_HIT, Play::ATTACK, EnemyStatuses, 1},
        {DAMAGE_BONUS_PLANT_FLAT,
         Play::TURN,
         DamageDealt,
         10,
         {},
         "starterSpawns: [{ spawnData: PlantDummy, slot: 3 }]"},
        {DAMAGE_BONUS_SLIME_FLAT,
         Play::TURN,
         DamageDealt,
         10,
         {},
         "starterSpawns: [{ spawnData: SlimeDummy, slot: 3 }]"},
        {NO_DAMAGE_REDUCTION,
         Play::TURN,
         DamageDealt,
         MORE,
         {},
         "starterSpawns: [{ spawnData: ArmouredDummy, slot: 3 }]"},
        {BLIND_WHEN_HIT, Play::TURN, EnemyBlind, 10, {}, "starterSpawns: [{ spawnData: Dummy, slot: 0 }]"},
        {WALL_BOUNCES_COUNT, Play::WALLS, DamageDealt, MORE},
        {BOUNCERS_COUNT, Play::BUMPERS, DamageDealt, MORE},
        {BOMBS_ONE_HIT, Play::BOMB, DamageDealt, MORE},
        {ADDITIONAL_BOMB_DAMAGE2, Play::BOMB, DamageDealt, 15, {BOMBS_ONE_HIT}},
        {BOMBS_APPLY_BLIND, Play::BOMB, EnemyBlind, 1, {BOMBS_ONE_HIT}},
        {BAL_ON_RELOAD, Play::RELOAD, Balance, 1},
        {REFRESH_BOARD_ON_RELOAD, Play::RELOAD, Health, 2, {HEAL_ON_REFRESH_POTION}},
        {DAMAGE_TARGETED_ON_HEAL,
         Play::TURN,
         DamageDealt,
         MORE,
         {},
         "starterSpawns: [{ spawnData: Dummy, slot: 3 }]",
         "HoneyBun1"},
        {REFRESH_BOARD_ON_ENEMY_KILLED,
         Play::TURN,
         Health,
         2,
         {HEAL_ON_REFRESH_POTION},
         "starterSpawns: [{ spawnData: FrailDummy, slot: 0 }, { spawnData: Dummy, slot: 4 }]"},
        {GAIN_MAX_HP_ON_ENEMY_DEFEAT,
         Play::TURN,
         MaxHealth,
         1,
         {},
         "starterSpawns: [{ spawnData: FrailDummy, slot: 0 }, { spawnData: Dummy, slot: 4 }]"},
    };
    for (const auto& test : cases) {
        // The room is part of the trace because the relic's name alone doesn't show which enemies
        // it met.
        SCOPED_TRACE(fmt::format("{} {}", EnumName(test.relic), test.room));
        const float without = Outcome(test, false);
        const float with = Outcome(test, true);
        if (test.delta == MORE) {
            EXPECT_GT(with, without);
        } else {
            // Exact comparison is possible because the expected differences are whole numbers.
            EXPECT_EQ(with - without, test.delta) << without << " became " << with;
        }
        // Errors logged in either of the two battles fail the row even if its figure is right.
        // Clearing the log keeps them from being blamed on the next row.
        for (const auto& error : Errors()) ADD_FAILURE() << error;
        ClearLog();
    }
}

}  // namespace
