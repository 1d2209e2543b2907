#include "battle/attacks/Attack.h"
#include "run/relics/RelicManager.h"
#include "support/BattleTest.h"
#include "support/MapRig.h"

namespace {

using enum Relics::RelicEffect;
using PegType = Peg::PegType;

/// The relics whose rule rolls dice: each is played many times, with it and without it, and the share or spread of
/// what its description names is held to a band that a wrong figure or a missing rule falls out of.
class ChanceRelicTest : public BattleTest {
protected:
    static int Count(PegType type) {
        int count = 0;
        for (const auto& peg : Controller()->Object().GetAllInChildren<Peg>()) count += peg->pegType == type;
        return count;
    }

    /// Over that many battles, the share of popped pegs that came back as bombs from one refresh.
    float BombShare(bool owned, int battles) {
        int popped = 0, bombs = 0;
        for (int battle = 0; battle < battles; ++battle) {
            Start({.relics = owned ? std::vector{PEG_TO_BOMB} : std::vector<Relics::RelicEffect>{}});
            const int before = Count(PegType::BOMB);
            const int regular = Count(PegType::REGULAR);
            Fire();
            Strike(regular);
            EXPECT_TRUE(AwaitOrb());
            // The next shot refreshes the board, with every peg of the first one popped.
            Fire();
            Strike(1, PegType::RESET);
            EXPECT_TRUE(AwaitOrb());
            popped += regular;
            bombs += Count(PegType::BOMB) - before;
        }
        return static_cast<float>(bombs) / static_cast<float>(popped);
    }
};

TEST_F(ChanceRelicTest, RefreshedPegsComeBackAsBombsAboutSixTimesInAHundred) {
    constexpr int BATTLES = 25;
    EXPECT_EQ(BombShare(false, BATTLES), 0);
    const float share = BombShare(true, BATTLES);
    EXPECT_GT(share, 0.035f);
    EXPECT_LT(share, 0.09f);
}

TEST_F(ChanceRelicTest, DamageShiftsByUpToThreeEitherWayEachBattle) {
    constexpr int BATTLES = 30;
    constexpr float PLAIN = 5, PLAIN_CRIT = 8, LARGEST = 3;
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "with" : "without");
        std::set<float> damages, crits;
        for (int battle = 0; battle < BATTLES; ++battle) {
            Start({.relics = owned ? std::vector{RANDOMLY_ROLL_DAMAGE} : std::vector<Relics::RelicEffect>{}});
            const auto attack = Orb()->Get<Battle::Attacks::Attack>();
            damages.insert(attack->GetModifiedDamagePerPeg(0));
            crits.insert(attack->GetModifiedDamagePerPeg(1));
        }
        if (!owned) {
            EXPECT_EQ(damages, std::set{PLAIN});
            EXPECT_EQ(crits, std::set{PLAIN_CRIT});
            continue;
        }
        for (const auto& [rolled, plain] : {std::pair{damages, PLAIN}, std::pair{crits, PLAIN_CRIT}}) {
            SCOPED_TRACE(plain);
            EXPECT_LT(*rolled.begin(), plain);
            EXPECT_GE(*rolled.begin(), plain - LARGEST);
            EXPECT_GT(*rolled.rbegin(), plain);
            EXPECT_LE(*rolled.rbegin(), plain + LARGEST);
        }
    }
}

class ChanceRelicMapTest : public GameTest, public MapRig {
protected:
    ChanceRelicMapTest() : MapRig(static_cast<Harness&>(*this)) {}

    /// The share of the unknown rooms of a fresh map that hold treasure, their contents rolled that many times over.
    float TreasureShare(bool owned, int rolls) {
        StartRun();
        if (owned) {
            for (const auto& relic : Content::All<Relics::Relic>()) {
                if (relic->effect == MORE_TREASURE_NODES)
                    Content::Get<Relics::RelicManager>("RelicManager")->AddRelic(relic);
            }
        }
        int rooms = 0, treasures = 0;
        for (int roll = 0; roll < rolls; ++roll) {
            for (const auto& node : Controller()->Nodes()) {
                if (node->RoomType != Worldmap::RoomType::UNKNOWN) continue;
                node->MapData = nullptr;
                node->GenerateMapData();
                ++rooms;
                treasures += node->MapDataType == Map::MapDataType::TREASURE;
            }
        }
        return static_cast<float>(treasures) / static_cast<float>(rooms);
    }
};

TEST_F(ChanceRelicMapTest, UnknownRoomsHoldTreasureTwelvePercentInsteadOfFive) {
    constexpr int ROLLS = 200;
    const float without = TreasureShare(false, ROLLS);
    EXPECT_GT(without, 0.035f);
    EXPECT_LT(without, 0.065f);
    const float with = TreasureShare(true, ROLLS);
    EXPECT_GT(with, 0.095f);
    EXPECT_LT(with, 0.145f);
}

}  // namespace
