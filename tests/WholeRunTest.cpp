/*
 * Plays whole runs through the Playthrough driver. One test tries seed after seed until a run is
 * won and looks at the menu and the saved progress afterwards; the other plays one run twice and
 * compares where the two end.
 */
#include "playtest/players/Playthrough.h"
#include "playtest/players/Sight.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/startup/Launch.h"
#include "support/GameTest.h"

namespace {

using WholeRunTest = GameTest;
using Outcome = Playthrough::Outcome;

// Nothing is rigged, so the player may lose and try again, as a person would.
TEST_F(WholeRunTest, ACarefulPlayerWinsAndOpensTheLadderAndNoEndedRunCanBeContinued) {
    constexpr std::uint64_t MOST_TRIES = 30;
    Outcome outcome = Outcome::LOST;
    // Seeds 1 to 30 are tried in turn and the first win ends the loop. A stalled run fails the
    // test at once and does not count as a loss.
    for (std::uint64_t seed = 1; seed <= MOST_TRIES && outcome == Outcome::LOST; ++seed) {
        Playthrough run(*this, {.seed = seed});
        outcome = run.Play();
        ASSERT_NE(outcome, Outcome::STALLED) << Player::DescribeScreen();
        ASSERT_TRUE(run.ReturnToMenu());
        Advance(1);
        EXPECT_FALSE(Sight::Control("Continue"));
    }
    ASSERT_EQ(outcome, Outcome::WON);

    // The game is started afresh before the check, so the unlock must have outlived the session
    // that won it.
    Relaunch();
    LaunchGame();
    EXPECT_TRUE(Saving::PersistentPlayerData::Instance()->AnyDedoruzurUnlocked());
}

TEST(RepeatedRunTest, TheSameSeedPlaysTheSameRun) {
    const auto play = [] {
        Harness game;
        Playthrough(game, {.style = Player::Style::RANDOM}).Play();
        // The frame count and the next number of the rules' generator serve as a fingerprint: one
        // extra frame or draw in either run would shift them.
        return std::pair(Time::FrameCount(), Random::Rules().Next());
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
}

}  // namespace
