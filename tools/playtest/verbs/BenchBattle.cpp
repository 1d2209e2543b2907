#include "board/orbs/PachinkoBall.h"
#include "playtest/verbs/Bench.h"
#include "support/BattleRig.h"

namespace {

constexpr int BATTLES = 6;
constexpr int MANY_ORBS = 32;
constexpr int MOST_FRAMES_PER_TURN = 3600;

/// Splits into up to 64, of which some have always drained already.
constexpr const char* SPLITTING_ORB = R"(
templates:
  SplittingOrb: { base: Stone1, components: { Multiball: { multiballLevel: 6 } } }
)";

bool IsTurnOver() { return BattleRig::IsOver() || (BattleRig::Orb() && BattleRig::Orb()->IsAiming()); }

int OrbsInFlight() {
    return static_cast<int>(
        std::ranges::count_if(Scenes::FindAll<PachinkoBall>(), [](auto orb) { return orb->IsFiring(); }));
}

/// The cost of the frames, from each of a few shots until the next orb is armed, in which at least so many orbs fly.
std::vector<double> FrameMilliseconds(Harness& game, const std::string& orb, int leastOrbs) {
    std::vector<double> samples;
    BattleRig battle(game);
    for (int round = 0; round < BATTLES; ++round) {
        battle.Start({.orbs = std::vector(3, orb), .room = fmt::format("CastleBattle{}", round + 1)});
        for (const float lean : {-0.7f, 0.15f, 0.6f}) {
            if (battle.IsOver()) break;
            battle.Fire({lean, -1});
            for (int frame = 0; frame < MOST_FRAMES_PER_TURN && !IsTurnOver(); ++frame) {
                const double cost = MillisecondsOf([&game] { game.Step(); });
                if (OrbsInFlight() >= leastOrbs) samples.push_back(cost);
            }
        }
    }
    return samples;
}

const Benchmark BATTLE("battle", [](Report& report) {
    {
        Harness game;
        report.Add("frameMsP99", Percentile(FrameMilliseconds(game, "Stone1", 0), 0.99));
    }
    Harness game;
    game.AddContent(SPLITTING_ORB);
    report.Add("multiballMsP99", Percentile(FrameMilliseconds(game, "SplittingOrb", MANY_ORBS), 0.99));
});

}  // namespace
