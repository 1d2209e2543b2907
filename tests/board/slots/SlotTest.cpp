/*
 * Covers the slots under the board at two levels: slots and force fields placed on a plain board,
 * and slots inside a running battle. The board tests build their objects from inline text, throw a
 * body and then read velocities, slot state or what onSlotTriggerActivated announced. Most of the
 * battle tests raise that same static event by hand and compare the controller's multiplier or the
 * player's health before and after.
 */
#include "board/BoardTest.h"
#include "board/slots/SlotTrigger.h"
#include "board/slots/SpecialSlotController.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BattleTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SlotTest = BoardTest;

TEST_F(SlotTest, APortalSendsBackThreeOrbsOfAShotAndAnnouncesTheRest) {
    std::vector<int> announced;
    // The listener collects slot indices, so one check covers both that an announcement came and
    // which slot made it.
    SlotTrigger::onSlotTriggerActivated.Add(&listener, [&](int index) { announced.push_back(index); });
    const auto slot = Place("Slot: { base: Slot, position: [0, -9.3], components: { SlotTrigger: { index: 2 } } }")
                          ->Get<SlotTrigger>();
    slot->TogglePortal(true, Color::WHITE);
    // Set by hand because the orb is thrown directly and no shot is fired that would bring the
    // battle into this state.
    BattleController::CurrentBattleState = BattleController::BattleState::AWAITING_SHOT_COMPLETION;

    Throw({0, 5}, {0, -50});
    Advance(1);
    EXPECT_THAT(announced, IsEmpty());
    Advance(0.5f);
    EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(SlotTest, RelicsDealMultipliersAndOnePortalEachTurn) {
    Own(RelicEffect::SLOT_MULTIPLIERS);
    Own(RelicEffect::SLOT_PORTAL);
    const auto slots = Place(R"(
        Slots:
          components:
            SpecialSlotController: { relicManager: RelicManager, slotTriggers: [Slot 1, Slot 2, Slot 3, Slot 4, Slot 5] }
          children:
            Slot: { base: Slot, row: { from: [-6.4, -9.3], to: [6.4, -9.3], count: 5 } }
    )")
                           ->GetAllInChildren<SlotTrigger>();

    // Several turns in a row show that each deal replaces the last one: a portal left open from
    // the turn before would raise the count to 2.
    for (int turn = 0; turn < 5; ++turn) {
        BattleController::OnTurnComplete();
        std::vector<float> multipliers;
        int portals = 0;
        for (const auto& slot : slots) {
            multipliers.push_back(slot->multiplier());
            // An enabled gradient counts only on a slot below 1, so a gradient on a slot of 2 is
            // left out of the sum.
            portals += slot->slotGradient->IsEnabled() && slot->multiplier() < 1;
            EXPECT_EQ(slot->damageFlames->IsActive(), slot->multiplier() < 1);
        }
        // Unordered, because only the set of values is fixed, not which of the five slots gets
        // which.
        EXPECT_THAT(multipliers, testing::UnorderedElementsAre(0.5f, 0.5f, 1, 2, 2));
        EXPECT_EQ(portals, 1);
    }
}

TEST_F(SlotTest, ForceFieldsPullOnlyWithinTheirReach) {
    Place("Hole: { base: BlackHole, components: { PegboardBlackHole: { gravityRange: 4, gravityStrength: 10 } } }");
    Place("Zone: { base: InhaleZone, active: true, position: [20, 0] }");
    // Each pair is a start position and the velocity expected after one step. With a reach of 4,
    // the hole at the origin pulls a body at x = 2 towards itself, does nothing at its own centre,
    // where there is no direction to pull in, and nothing at x = 5. The zone at x = 20 lies
    // outside the hole's reach, so the last two pairs test it alone: it draws the body at 18 down
    // and leaves the one at 22.
    const std::pair<Vec2, Vec2> pushes[] = {
        {{2, 0}, {-0.8f, 0}}, {{0, 0}, {0, 0}}, {{5, 0}, {0, 0}}, {{18, 2.5f}, {0, -0.4f}}, {{22, 2.5f}, {0, 0}}};
    for (const auto& [position, push] : pushes) {
        // Thrown at rest, so the velocity after a single fixed step is the push itself.
        const auto body = Throw(position, {0, 0})->Get<Body>();
        Step(1, Time::FIXED_STEP);
        EXPECT_NEAR(Math::Distance(body->velocity, push), 0, 1e-3) << position.x;
    }
}

using SlotBattleTest = BattleTest;

TEST_F(SlotBattleTest, EachSlotMultipliesTheShotAndTheBurningOnesHurt) {
    BattleSetup setup;
    setup.relics = {Relics::RelicEffect::SLOT_MULTIPLIERS};
    Start(setup);
    Fire();
    for (const auto& slot : Scenes::FindAll<SlotTrigger>()) {
        // Both values are read again for each slot, since the effects of the slots before it have
        // already piled up.
        const float multiplier = Controller()->damageMultiplier();
        const float health = PlayerHealth();
        SlotTrigger::onSlotTriggerActivated(slot->index);
        EXPECT_EQ(Controller()->damageMultiplier(), multiplier * slot->multiplier());
        EXPECT_EQ(PlayerHealth() < health, slot->multiplier() < 1);
    }
    // Without this the loop would also pass if no slot were below 1, as both sides of the health
    // check would then be false.
    EXPECT_LT(PlayerHealth(), 100);
}

TEST_F(SlotBattleTest, APortalStaysOpenWhileAWaveEntersInMidShot) {
    Start({.roomChanges = "waveGroups: [{ waveData: [{ turnNumber: 9, spawnData: Dummy }] }]"});
    Fire();
    EnemyAt(0)->ForceDestruction();
    ASSERT_TRUE(StepUntil([] { return CurrentState() == State::SPAWNING; }));
    const auto slot = Scenes::Find<SlotTrigger>();
    // Opened only once SPAWNING is reached, so the orb meets the portal while the wave is entering
    // and not in the usual shot state.
    slot->TogglePortal(true, Color::WHITE);
    Orb()->TeleportTo(slot->Object().Position());
    Step(1, Time::FIXED_STEP);
    // The orb was put on the slot itself, so a height above 4 one step later can only come from
    // being sent back up.
    EXPECT_GT(Orb()->Object().Position().y, 4);
}

TEST_F(SlotBattleTest, TheOrbThatPicksTheWayOnIsNeverBurnt) {
    Start({.relics = {Relics::RelicEffect::SLOT_MULTIPLIERS}});
    WinAndWalkToFork(3);
    Fire();
    // Announces every slot, and so also those below 1 that cost health in a battle.
    for (const auto& slot : Scenes::FindAll<SlotTrigger>()) SlotTrigger::onSlotTriggerActivated(slot->index);
    EXPECT_EQ(PlayerHealth(), 100);
}

}  // namespace
