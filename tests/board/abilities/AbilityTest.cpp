/*
 * Tries out orb abilities on small boards laid out for the purpose, without a full battle. Lay
 * places the pegs, the range aims and fires an orb built by OrbWith, and Shoot or Follow plays the
 * shot out and reports activations, loss and how far the flight strayed from the aim line. EndTurn
 * closes a shot before the next one in the same test. Where the exact sequence of hits matters,
 * BounceOnEachPeg moves the orb by hand.
 */
#include "battle/flow/BattleController.h"
#include "board/abilities/MagnetBehavior.h"
#include "board/abilities/PierceBehavior.h"
#include "board/orbs/PachinkoBall.h"
#include "board/pegs/PegShieldOverlay.h"
#include "board/prediction/PredictionManager.h"
#include "platform/physics/Body.h"
#include "platform/render/LineRenderer.h"
#include "support/RangeTest.h"

namespace {

using Battle::Pachinko::BallBehaviours::MagnetBehavior;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Seven pegs, 2 apart, at x = -6, -4 and so on up to 6. Peg index n therefore takes hit number n +
// 1.
constexpr const char* ROW = "Pegs: { base: RegularPeg, row: { from: [-6, -2], to: [6, -2], count: 7 } }";

class AbilityTest : public RangeTest {
protected:
    /// Fires an orb and drops it on each peg in turn, so that nothing depends on how it bounces.
    void BounceOnEachPeg(std::string_view components) {
        // The ability's components are part of the orb from the start, and the orb must be fired
        // before it is moved, so that its hits count as those of a live shot.
        const auto orb = range.Aim(OrbWith(components), DOWN);
        range.Fire();
        for (const auto& peg : Pegs()) {
            Step(2);
            // Half a unit above the peg and moving down, the orb touches it within the next two
            // steps. Setting the velocity discards whatever the last bounce left.
            orb->TeleportTo(peg->Object().Position() + Vec3(0, 0.5f, 0));
            orb->Get<Body>()->velocity = 4.0f * DOWN;
            Step(2);
        }
    }

    template <class Test>
    static std::vector<int> IndicesOf(const std::vector<Ref<Peg>>& pegs, Test test) {
        std::vector<int> indices;
        for (int i = 0; i < std::ssize(pegs); ++i) {
            // std::invoke accepts a lambda, a function pointer or a member function such as
            // &Peg::IsDisabled.
            if (std::invoke(test, *pegs[i])) indices.push_back(i);
        }
        return indices;
    }
};

TEST_F(AbilityTest, CountingAbilitiesActOnEveryNthPeg) {
    const struct {
        const char* ability;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        bool (*marked)(const Peg&);
        std::vector<int> pegs;
    } cases[] = {
        {"ConvertHitPegs: { convertTo: CRIT, hitsUntilConversion: 3 }",
         [](const Peg& peg) { return peg.isBonusSpecialPeg; },
         {2, 5}},
        {"ConvertHitPegs: { convertTo: DULL, hitsUntilConversion: 3, convertsFirstPeg: true }",
         [](const Peg& peg) { return peg.pegType == Peg::PegType::DULL; },
         {0, 3, 6}},
        {"PachinkoPegSlimer: { slimeType: BouncySlime, slimeEveryXPegs: 2 }",
         [](const Peg& peg) { return peg.slimeType == Peg::SlimeType::BouncySlime; },
         {1, 3, 5}},
        {"CreateShieldPegsOnPegHits: { hitsUntilShieldPeg: 4 }", [](const Peg& peg) { return peg.shielded(); }, {3}},
        {"AddCoinsToHitPegs: { hitsUntilAdd: 5, addToFirstPeg: true }, DontPopSpecialPegsOnHit: { completelyIgnore: "
         "true, ignorePegsWithCoins: "
         "true }",
         [](const Peg& peg) { return peg.NumCoins() == 1; },
         {0, 5}},
    };
    // The expected indices follow from the counts. Every third hit marks pegs 2 and 5 of seven;
    // counting the first peg as well moves the marks to 0, 3 and 6. Every fourth hit marks peg 3
    // alone, as an eighth hit does not come.
    for (const auto& [ability, marked, expected] : cases) {
        const auto pegs = Lay(ROW);
        BounceOnEachPeg(ability);
        EXPECT_THAT(IndicesOf(pegs, marked), ElementsAreArray(expected)) << ability;
        range.EndTurn();
    }
}

TEST_F(AbilityTest, CollectedCoinsCountAsFurtherHits) {
    const auto pegs = Lay(ROW);
    for (int coin = 0; coin < 3; ++coin) pegs[0]->AddCoin();
    int extraHits = 0;
    BattleController::OnAdditionalBasicPegRequested.Add(&listener, [&] { ++extraHits; });

    BounceOnEachPeg("CoinsContributeToDamage: { coinDmgMod: 2 }");
    Advance(2);
    // Three coins on the first peg at a coinDmgMod of 2 ask for six extra hits. The other pegs
    // carry no coins and add nothing.
    EXPECT_EQ(extraHits, 6);
}

TEST_F(AbilityTest, IceMeltsAtItsFirstStandingPegAndNotInABlob) {
    const auto pegs = Lay("Blob: { base: Blob, position: [0, 2] }, First: { base: RegularPeg, position: [0, -1] }");
    const auto orb = range.Aim(OrbWith("IceOrbPachinko: { pierceSprite: pegs/blob }"), DOWN);
    range.Fire();

    ASSERT_TRUE(StepUntil([&] { return pegs[0]->IsDisabled(); }));
    // The blob is popped, yet the orb is still on the trigger layer and passes through. The first
    // standing peg puts it back on the collision layer.
    EXPECT_EQ(orb->Object().Layer(), PierceBehavior::PACHINKO_TRIGGER_LAYER);
    ASSERT_TRUE(StepUntil([&] { return pegs[1]->IsDisabled(); }));
    EXPECT_EQ(orb->Object().Layer(), PierceBehavior::PACHINKO_COLLISION_LAYER);
}

TEST_F(AbilityTest, IceBouncesOffAShieldThatTakesTheHitAsItsLineShows) {
    // A fresh shield turns the orb away and the peg survives. After four hits the shield no longer
    // holds, so the orb goes through and pops the peg.
    for (const int hitsTaken : {0, 4}) {
        const auto shielded = Lay("Shielded: { base: ShieldedPeg, position: [0.1, 1] }")[0];
        shielded->PegShieldOverlayInstance->hitCount = hitsTaken;
        range.Aim(OrbWith("IceOrbPachinko: {}"), DOWN);
        // Read before firing, while the line still shows the aim. The peg stands at y = 1, so a
        // line that ends below 0.5 has gone past it.
        const bool linePassesThePeg = Scenes::Find<PredictionManager>()->Get<LineRenderer>()->points.back().y < 0.5f;
        range.Fire();
        EXPECT_LT(range.Follow().aimError, 0.001f) << hitsTaken;
        EXPECT_EQ(linePassesThePeg, hitsTaken == 4) << hitsTaken;
        EXPECT_EQ(shielded->IsDisabled(), hitsTaken == 4) << hitsTaken;
        range.EndTurn();
    }
}

TEST_F(AbilityTest, AGhostRisesThroughPegs) {
    Lay("Above: { base: RegularPeg, position: [0, 4.7] }");
    const auto orb = range.Aim(OrbWith("GhostOrbPachinko: {}"), -DOWN);
    range.Fire();

    // The peg at y = 4.7 lies straight in the upward path, so reaching 5 within a second means
    // that the orb went through it.
    EXPECT_TRUE(StepUntil([&] { return orb->Object().Position().y > 5; }, 1));
    Advance(0.3f);
    // The ghostly phase ends by itself soon afterwards, and the orb collides again.
    EXPECT_EQ(orb->Object().Layer(), PierceBehavior::PACHINKO_COLLISION_LAYER);
}

TEST_F(AbilityTest, AMagnetPullsOnlyWhileItHasTime) {
    for (const float seconds : {0.0f, 4.0f}) {
        Lay("Beside: { base: RegularPeg, position: [1.2, 1] }");
        const auto orb = range.Aim(OrbWith("MagnetBehavior: {}"), DOWN);
        // Set on the aimed orb, before it is fired. With 0 seconds it falls straight down, and
        // with 4 it is drawn towards the peg at x = 1.2.
        orb->Get<MagnetBehavior>()->Initialize(seconds, 0);
        range.Fire();
        range.Follow();
        EXPECT_EQ(orb->Object().Position().x > 0.2f, seconds > 0);
        range.EndTurn();
    }
}

TEST_F(AbilityTest, ThunderJumpsToTheNearestPegsInReach) {
    const auto pegs = Lay("Pegs: { base: RegularPeg, points: [[0, 1], [-1.8, 1], [1.2, 1], [3, 1], [4.8, 1]] }");
    const auto orb = range.Aim(OrbWith("ThunderOrbPachinko: { numZaps: 2, _line: . }, LineRenderer: {}"), DOWN);
    range.Fire();

    ASSERT_TRUE(StepUntil([&] { return pegs[0]->IsDisabled(); }));
    // From x = 0 the nearest peg is at 1.2, as the one at -1.8 is farther off. From 1.2 the next
    // is at 3. That uses up both zaps, so the peg at 4.8 stands.
    EXPECT_THAT(IndicesOf(pegs, &Peg::IsDisabled), ElementsAre(0, 2, 3));
    EXPECT_TRUE(orb->Get<LineRenderer>()->IsEnabled());
    // The flash is shown for a short time only, so it must be on at the hit and off a quarter of a
    // second later.
    Advance(0.25f);
    EXPECT_FALSE(orb->Get<LineRenderer>()->IsEnabled());
}

TEST_F(AbilityTest, AReviverLeavesItsPegStandingAndBuffed) {
    for (const char* kind : {"RegularPeg", "Blob"}) {
        const auto pegs = Lay(fmt::format("Peg: {{ base: {}, position: [0.3, 1] }}", kind));
        const auto shot = range.Shoot(OrbWith("ResetPegOnCollision: { buffAmount: 2 }"), DOWN);
        // Two activations on a peg that still stands show that it was put back, not that it was
        // missed.
        EXPECT_EQ(shot.activations, 2) << kind;
        EXPECT_FALSE(pegs[0]->IsDisabled()) << kind;
        EXPECT_EQ(pegs[0]->buffAmount, 2) << kind;
        range.EndTurn();
    }
}

// The one peg hit that no contact made is the one that the test makes itself.
TEST_F(AbilityTest, TheRangeCountsAsAtRestOnlyTheHitsOfAPegThatTheOrbLies) {
    // The orb can only lie on pegs that outlast repeated hits. The DullPeg does so unaided, while
    // the RegularPeg needs the orb to revive it.
    for (const auto& [pegKind, ability] :
         {std::pair("DullPeg", ""), std::pair("RegularPeg", "ResetPegOnCollision: {}")}) {
        // Just under the launcher, and fired gently, the orb settles in the cradle.
        const auto pegs = Lay(fmt::format("Pegs: {{ base: {}, points: [[-0.3, 3.3], [0.3, 3.3]] }}", pegKind));
        const auto orb = range.Aim(OrbWith(fmt::format("PachinkoBall: {{ FireForce: 20 }}, {}", ability)), DOWN);
        range.Fire();
        // The orb has to be at rest before the test makes its own hit, which must be the single
        // one reported in hitsAtRest. The hits of the orb settling raise activations instead.
        ASSERT_TRUE(StepUntil([&] { return Math::Length(orb->Get<Body>()->velocity) < 0.01f; }, 5)) << pegKind;
        Advance(0.5f);
        pegs[0]->PegActivated(false);
        const auto shot = range.Follow();
        EXPECT_GT(shot.activations, 3) << pegKind;
        EXPECT_EQ(shot.hitsAtRest, 1) << pegKind;
        range.EndTurn();
    }
}

TEST_F(AbilityTest, AReviverBouncesOffAnIndestructiblePegWithoutComplaint) {
    Lay("Peg: { base: IndestructiblePeg, position: [0.3, 1] }");
    const auto orb = range.Aim(OrbWith("ResetPegOnCollision: {}"), DOWN);
    range.Fire();
    // Moving left past -1 shows that the orb really struck the peg at x = 0.3 and bounced. Without
    // a contact, the missing log message would prove nothing.
    EXPECT_TRUE(StepUntil([&] { return orb->Object().Position().x < -1; }, 2));
    EXPECT_EQ(TakeLogged("Cannot reset"), 0);
}

// A battle keeps the orbs that a split makes within the board, and the range plays as a battle does.
TEST_F(AbilityTest, AnOrbSplitUnderTheRoofIsMadeOnTheBoard) {
    Lay("Peg: { base: RegularPeg, position: [1.5, 5.25] }");
    const auto shot = range.Shoot(OrbWith("Multiball: { multiballLevel: 1 }"), Math::Unit(Vec2(1.03f, 1.25f)));
    EXPECT_EQ(shot.activations, 1);
    EXPECT_FALSE(shot.lost);
}

TEST_F(AbilityTest, OnlyAMorbidOrbScoresOnPoppedPegs) {
    Lay("Pegs: { base: RegularPeg, row: { from: [0, 2], to: [0, -4], count: 7 } }");
    // The first orb falls through the column and pops it. The pegs are not laid again, so the next
    // two shots meet the same seven popped pegs: the plain orb scores 0 and the morbid one 7.
    range.Shoot(OrbWith("", "PachinkoBallTrigger(Ball)"), DOWN);
    range.EndTurn();
    EXPECT_EQ(range.Shoot(OrbWith(""), DOWN).activations, 0);
    range.EndTurn();
    EXPECT_EQ(range.Shoot(OrbWith("MorbidPachinkoBehaviour: {}"), DOWN).activations, 7);
}

TEST_F(AbilityTest, TheAimLineKnowsHowEachOrbFlies) {
    for (const char* ability : {"GhostOrbPachinko: {}", "IceOrbPachinko: {}", "ConcentrationPachinko: {}",
                                "ResetPegOnCollision: {}", "MagnetBehavior: { defaultFullStrengthDuration: 2 }"}) {
        for (const float degrees : {-110.0f, -75.0f, -40.0f, 35.0f}) {
            // Laid anew for every angle, because the shot before it has changed the board. The mix
            // of blobs, shields and plain pegs brings each ability's own way of flying into play.
            Lay("Blobs: { base: Blob, points: [[-0.5, 2.6], [0.9, 4.6]] },"
                "Shields: { base: ShieldedPeg, points: [[-1.7, 2.4], [2.2, 2.3]] },"
                "Pegs: { base: RegularPeg, grid: { from: [-6, 1.5], to: [6, -3], columns: 11, rows: 5, stagger: true } "
                "}");
            const auto shot = range.Shoot(OrbWith(ability), Math::Heading(degrees));
            EXPECT_LT(shot.aimError, 0.001f) << ability << " at " << degrees;
            // Working out the line must not raise any of the game's events, or merely aiming would
            // set off their effects.
            EXPECT_EQ(shot.eventsWhileAiming, 0) << ability;
            range.EndTurn();
        }
    }
}

TEST_F(AbilityTest, DescriptionsFollowTheAuthoredNumbers) {
    const auto orb =
        OrbWith("Multihit: { multihitLevel: 3 }, SelfDamageAndBuffOnPegsHit: { selfDamage: 2.5 }, TextParameters: {}");
    // The text shows one more than the authored level: 3 is displayed as 4. The self damage below
    // is shown as written, with its fraction.
    EXPECT_EQ(orb->Get<TextParameters>()->ValueOf("MULTIHIT_LEVEL"), "4");
    EXPECT_EQ(orb->Get<TextParameters>()->ValueOf("SELF_DAMAGE_AMOUNT"), "2.5");
}

}  // namespace
