/*
 * Checks the player's statuses over whole turns: how they stack, which wear off, and how they meet
 * blows and the board. Statuses are given through the static event or straight to the controller,
 * then read back both as strengths and as the icons on display.
 */
#include "battle/statuses/StatusEffectIcon.h"
#include "board/pegs/Bomb.h"
#include "support/BattleTest.h"

namespace {

using enum Battle::StatusEffects::StatusEffectType;
using namespace Battle::StatusEffects;
using testing::ElementsAre;

class PlayerStatusTest : public BattleTest {
protected:
    // Lists the icons in the order of the child objects, so a test sees which are shown and in
    // what sequence.
    static std::vector<StatusEffectType> Icons() {
        std::vector<StatusEffectType> shown;
        for (const auto& icon : Statuses()->Object().GetAllInChildren<StatusEffectIcon>())
            shown.push_back(icon->effectType);
        return shown;
    }
};

TEST_F(PlayerStatusTest, StatusesStackAndOnlyPerishableOnesWearOff) {
    Start();
    const std::vector<StatusEffect> curse{{Blind, 3}, {Poison, 1}};
    // Adding the same list twice gives one Blind of 6 and one Poison of 2, with a single icon for
    // each. Poison then loses 1 a turn and is gone after two, while Blind keeps its 6.
    for (int time = 0; time < 2; ++time) PlayerStatusEffectController::OnStatusEffectsAdded(curse);
    EXPECT_THAT(Icons(), ElementsAre(Blind, Poison));

    PlayTurn(1);
    EXPECT_EQ(Statuses()->EffectStrength(Poison), 1);
    PlayTurn(1);
    EXPECT_EQ(Statuses()->EffectStrength(Blind), 6);
    EXPECT_THAT(Icons(), ElementsAre(Blind));
}

TEST_F(PlayerStatusTest, ArmourTakesBlowsUntilItIsGone) {
    Start({.relics = {Relics::RelicEffect::START_WITH_BULWARK, Relics::RelicEffect::ARMOUR_PLUS_ONE}});
    Statuses()->ApplyStatusEffect({Bulwark, 1});
    PlayTurn(1);
    // 5 from the relic at the start, 2 for the stack of 1 raised by ARMOUR_PLUS_ONE, less a blow
    // of 5. The 2 left over soften the next blow, so that 3 reach the player's health.
    EXPECT_EQ(Statuses()->EffectStrength(Bulwark), 5 + 2 - 5);
    PlayTurn(1);
    EXPECT_EQ(PlayerHealth(), 97);
    EXPECT_THAT(Icons(), testing::IsEmpty());
}

TEST_F(PlayerStatusTest, RiggingTakesTheBoardsBombsFirstAndMakesOneForEveryTwoMissing) {
    Start();
    Statuses()->ApplyStatusEffect({Rigged, 5});
    Step(2);
    const auto bombs = Controller()->Object().GetAllInChildren<Bomb>();
    // Four, not five, because missing bombs are made at half rate. Three bombs on the board, for
    // instance, leave 2 missing, which make 1 more. The status is used up all the same.
    EXPECT_EQ(std::ranges::count_if(bombs, [](auto bomb) { return bomb->isRigged; }), 4);
    EXPECT_EQ(Statuses()->EffectStrength(Rigged), 0);
}

}  // namespace
