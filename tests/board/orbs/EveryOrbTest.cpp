#include "battle/attacks/Attack.h"
#include "board/abilities/OrbMarkers.h"
#include "run/deck/DeckManager.h"
#include "support/BattleTest.h"

namespace {

using Battle::StatusEffects::StatusEffectType;

/// Every orb of the game, every level of it, fired in a real battle at a dummy that stands back from the player.
class EveryOrbTest : public BattleTest {
protected:
    /// How much one turn with the orb changed the battle: health taken and healed, and statuses laid on either side.
    int Play(const std::string& orb) {
        std::vector<std::string> deck{orb, orb, orb};
        // A looking glass turns into another orb of the deck, and there must be one that is no looking glass.
        if (Content::GetTemplate(orb)->Get<Battle::Pachinko::BallBehaviours::CopyOrbOnReload>())
            deck.push_back("PlainOrb");
        Start({.orbs = deck, .roomChanges = "starterSpawns: [{ spawnData: Dummy, slot: 3 }]", .health = HEALTH});
        const int statusesBefore = PlayerStatuses();
        Fire();
        Strike(REGULAR_HITS);
        Controller()->Object().GetInChildren<Peg>()->ConvertPegToType(Peg::PegType::CRIT);
        Strike(1, Peg::PegType::CRIT);
        EXPECT_TRUE(AwaitOrb());

        int effect = static_cast<int>(PlayerHealth() - HEALTH) + STATUS_WEIGHT * (PlayerStatuses() - statusesBefore);
        if (Roster()->Enemies.empty()) return effect + DUMMY_HEALTH;
        effect += static_cast<int>(DUMMY_HEALTH - EnemyAt(0)->CurrentHealth);
        for (const auto& status : EnemyAt(0)->StatusEffects()) effect += STATUS_WEIGHT * status.Intensity;
        return effect;
    }

private:
    static constexpr float HEALTH = 50;
    static constexpr int DUMMY_HEALTH = 1000;
    static constexpr int REGULAR_HITS = 6;
    static constexpr int STATUS_WEIGHT = 10;

    static int PlayerStatuses() {
        int total = 0;
        for (int type = 1; type <= static_cast<int>(StatusEffectType::FlamePegs); ++type)
            total += Statuses()->EffectStrength(static_cast<StatusEffectType>(type));
        return total;
    }
};

TEST_F(EveryOrbTest, DoesWhatItsLevelPromisesAndNoLowerLevelDoesMore) {
    // Kinds whose whole point is to do nothing when fired.
    const std::set<std::string> idle{"dud"};

    std::map<std::string, std::map<int, std::string>> kinds;
    for (const auto& orb : Content::TemplatesIn(DeckManager::ORB_GROUP)) {
        const auto attack = orb->Get<Battle::Attacks::Attack>();
        kinds[attack->locNameString][attack->Level] = orb->Name();
    }
    ASSERT_GE(kinds.size(), 45u);

    for (const auto& [kind, levels] : kinds) {
        std::vector<int> effects;
        for (const auto& [level, orb] : levels) {
            SCOPED_TRACE(orb);
            effects.push_back(Play(orb));
            for (const auto& error : Errors()) ADD_FAILURE() << error;
            ClearLog();
        }
        SCOPED_TRACE(kind + ": " + testing::PrintToString(effects));
        if (idle.contains(kind)) {
            EXPECT_THAT(effects, testing::Each(0));
            continue;
        }
        EXPECT_GT(effects.front(), 0);
        EXPECT_TRUE(std::ranges::is_sorted(effects));
        if (effects.size() > 1) {
            EXPECT_LT(effects.front(), effects.back());
        }
    }
}

}  // namespace
