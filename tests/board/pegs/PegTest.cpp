/*
 * Strikes pegs of each kind and checks how many strikes they stand, what they score and how the
 * orb leaves them. The list of activations holds the type of each scored hit, and Strike returns
 * the orb's speed along its throw: 10 when it met nothing, less when slowed, negative when thrown
 * back. Both the list and the relics owned last through a test, so steps within a test build on
 * one another. A second fixture adds a row of ten pegs and a manager that deals roles among them.
 */
#include "board/BoardTest.h"
#include "board/pegs/Bomb.h"
#include "board/pegs/LongPeg.h"
#include "board/pegs/PegCoinOverlay.h"
#include "board/pegs/PegManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "run/gold/CurrencyManager.h"
#include "run/health/PlayerHealthController.h"

using Battle::PegBehaviour::PegCoinOverlay;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PegTest : public BoardTest {
protected:
    // Counts the popping strike too, and stops at 20, so 20 stands for a peg that doesn't pop. The
    // peg is destroyed at the end, both to clear the spot for the next one and because the callers
    // have no more use for it.
    int StrikesToPop(Ref<Peg> peg, std::string_view abilities = "") {
        int strikes = 0;
        for (; !peg->IsDisabled() && strikes < 20; ++strikes) Strike(abilities);
        peg->Object().Destroy();
        return strikes;
    }

    Ref<LongPeg> PlaceRail() {
        const auto rail = PlacePeg<LongPeg>("LongPeg");
        // The mesh lists its corners in pairs, left side then right, while the colliders take the
        // same 0.4 by 0.6 box as an outline going round. The two have to stay the same size.
        rail->Get<MeshRenderer>()->mesh.vertices = {{-0.2f, -0.3f}, {-0.2f, 0.3f}, {0.2f, -0.3f}, {0.2f, 0.3f}};
        for (const auto& collider : rail->Object().GetAllInChildren<PolygonCollider>()) {
            collider->SetPoints({{-0.2f, -0.3f}, {0.2f, -0.3f}, {0.2f, 0.3f}, {-0.2f, 0.3f}});
        }
        return rail;
    }

    static int Gold() { return Currency::CurrencyManager::Instance()->GoldAmount(); }
};

TEST_F(PegTest, ARoundPegPopsAtOnceUnlessSomethingResists) {
    const auto slimed = [this](SlimeType slime) {
        const auto peg = PlacePeg();
        peg->ApplySlimeToPeg(slime);
        return peg;
    };
    EXPECT_EQ(StrikesToPop(PlacePeg()), 1);
    EXPECT_EQ(StrikesToPop(slimed(SlimeType::BouncySlime)), 2);
    EXPECT_EQ(StrikesToPop(PlacePeg(), "DontPopSpecialPegsOnHit: { dontPopTheseTypes: REGULAR }"), 2);
    // The shield bears four strikes and the fifth pops the peg. An orb that breaks shields needs
    // one strike for the shield and one for the peg.
    EXPECT_EQ(StrikesToPop(PlacePeg("ShieldedPeg")), 5);
    EXPECT_EQ(StrikesToPop(PlacePeg("ShieldedPeg"), "Multihit: { multihitLevel: 3 }"), 2);
    EXPECT_EQ(StrikesToPop(PlacePeg("ShieldedPeg"), "BreakPegShieldOnHit: {}"), 2);
    EXPECT_EQ(StrikesToPop(PlacePeg("DullPeg")), 20);

    activations.clear();
    // An orb that ignores the peg scores nothing on it, yet the peg still gives way, at the ninth
    // strike.
    EXPECT_EQ(
        StrikesToPop(PlacePeg(), "DontPopSpecialPegsOnHit: { dontPopTheseTypes: REGULAR, completelyIgnore: true }"), 9);
    EXPECT_THAT(activations, IsEmpty());

    Own(RelicEffect::UNPOPPABLE_PEGS);
    EXPECT_EQ(StrikesToPop(PlacePeg()), 2);
    // Web slime cancels the relic's resistance, bringing the count from two back to one.
    EXPECT_EQ(StrikesToPop(slimed(SlimeType::Web)), 1);
}

TEST_F(PegTest, RolesAreAnnouncedAndAnUnhitCritLapsesWithTheTurn) {
    const auto peg = PlacePeg();
    peg->ConvertPegToType(PegType::CRIT);
    BattleController::OnTurnComplete();
    EXPECT_EQ(peg->pegType, PegType::REGULAR);

    // A refresh peg refuses to become a crit, and no peg can be turned into a bouncer. Both
    // attempts are logged and leave the role as it was, so the turn's end has no crit to lapse.
    peg->ConvertPegToType(PegType::RESET);
    peg->ConvertPegToType(PegType::CRIT);
    peg->ConvertPegToType(PegType::BOUNCER);
    BattleController::OnTurnComplete();
    EXPECT_EQ(TakeLogged("clobber a reset potion"), 1);
    EXPECT_EQ(TakeLogged("unsupported peg type BOUNCER"), 1);
    Strike();
    EXPECT_THAT(activations, ElementsAre(PegType::RESET));
    EXPECT_TRUE(peg->IsDisabled());
}

TEST_F(PegTest, SlimesReplaceOnlyLowerOnesAndFlamesBurnOnce) {
    float damage = 0;
    Battle::PlayerHealthController::OnExternalDamageRequested.Add(&listener, [&](float amount) { damage += amount; });
    const auto peg = PlacePeg();
    // Yolk replaces Slow, and Web, which ranks lower than Yolk, is then turned away.
    for (const auto slime : {SlimeType::Slow, SlimeType::Yolk, SlimeType::Web}) peg->ApplySlimeToPeg(slime);
    EXPECT_EQ(peg->slimeType, SlimeType::Yolk);
    // Yolk deadens the bounce to 1.5, against 8.2 off a clean peg.
    EXPECT_NEAR(Strike(), -1.5f, 0.01);

    peg->Reset(false);
    peg->ApplySlimeToPeg(SlimeType::FlameOverlay);
    Strike();
    peg->Reset(false);
    // The flames went with the first strike and the reset, so this strike bounces as usual and
    // adds no damage to the 2 already taken.
    EXPECT_NEAR(Strike(), -8.2f, 0.01);
    EXPECT_EQ(damage, 2);
}

TEST_F(PegTest, ADestroyedPegIsGoneForGood) {
    // The list places all three pegs on the same spot before the loop begins, so the physics check
    // at the end covers them together.
    for (const Ref<Peg>& peg : {PlacePeg(), PlacePeg("Blob"), Ref<Peg>(PlaceRail())}) {
        peg->DestroyPeg();
        // From here to RemoveIfCleared, each call would otherwise change the peg, and each must
        // leave a destroyed one alone.
        peg->PegActivated(true);
        peg->ConvertPegToType(PegType::BOMB);
        peg->Reset(false);
        peg->RemoveIfCleared();
        EXPECT_EQ(peg->pegType, PegType::DESTROYED);
        EXPECT_FALSE(peg->SupportsPegType(PegType::BOMB));
    }
    EXPECT_THAT(activations, IsEmpty());
    EXPECT_THAT(PhysicsWorld::Main().AtPoint({0, 0}), IsEmpty());
}

TEST_F(PegTest, ABlobSlowsTheOrbAndAQuickResetLeavesItStanding) {
    const auto blob = PlacePeg("Blob");
    // A blob lets the orb through: it keeps 6.5 of its 10 and goes on the same way.
    EXPECT_NEAR(Strike(), 6.5f, 0.01);
    EXPECT_TRUE(blob->IsDisabled());
    blob->Reset(false);
    // Gives a pop that was still under way time to finish, so that a collider it wrongly moved to
    // the popped layers would be found.
    Advance(0.5f);
    EXPECT_THAT(PhysicsWorld::Main().AtPoint({0, 0}, LayerMask::Of({"PoppedTrigger", "PoppedSolid"})), IsEmpty());
}

// Each peg of the cradle pops under the orb and is put straight back up, while the orb still lies on it.
TEST_F(PegTest, AnOrbThatRevivesScoresWhenItLandsAndNotWhileItLiesThere) {
    for (const bool popped : {false, true}) {
        const auto left = PlacePeg("RegularPeg", "position: [-0.3, 0]");
        const auto right = PlacePeg("RegularPeg", "position: [0.3, 0]");
        // The popped round lets both pegs go down fully before the orb is laid on them.
        if (popped) {
            left->PegActivated(false);
            right->PegActivated(false);
            Advance(0.5f);
        }
        const auto orb = Place("Orb: { base: Sprout1 }")->Get<PachinkoBall>();
        orb->Init(relics, {0, -1}, nullptr);
        // The orb is placed, not thrown, so it has to be set firing and given to the physics by
        // hand.
        orb->SetFiring();
        orb->Get<Body>()->SetSimulated(true);
        int orbHits = 0;
        orb->OnPachinkoBallPegHit.Add(&listener, [&] { ++orbHits; });

        // Laid in the cradle, or dropped into it to bounce there for a while, and then left lying there.
        for (const auto& [height, settling] : {std::pair(0.37f, 0.3f), std::pair(0.5f, 2.2f)}) {
            // The same orb is used for both heights, and the counters are cleared after each move
            // so that each landing is judged alone.
            orb->TeleportTo({0, height, 0});
            activations.clear();
            orbHits = 0;
            Advance(settling);
            const std::size_t landing = activations.size();
            EXPECT_GE(landing, 2U) << popped << " from " << height;
            // A standing peg scores a contact on its own and again for the reviver; a popped one for the reviver alone.
            const bool isOnPoppedPegs = popped && height < 0.4f;
            EXPECT_EQ(landing, orbHits * (isOnPoppedPegs ? 1U : 2U)) << "the orb hears each contact once, " << popped;
            Advance(0.8f);
            // The orb has to be at rest, or an unchanged count would only show that it had bounced
            // clear.
            EXPECT_LT(Math::Length(orb->Get<Body>()->velocity), 0.01f) << popped << " from " << height;
            EXPECT_EQ(activations.size(), landing) << popped << " from " << height;
        }
        EXPECT_FALSE(left->IsDisabled() || right->IsDisabled()) << popped;

        orb->Object().Destroy();
        left->Object().Destroy();
        right->Object().Destroy();
        Step();
    }
}

// A moving peg is moved before the physics looks for touches, and may stand clear of the orb then, though the orb has
// lain on it before the move and lies on it again after its own.
TEST_F(PegTest, AnOrbThatRevivesScoresOnceOnPegsThatMoveWhileItLiesOnThem) {
    // Sinking in each step by more than the solver lets an orb sink into a peg, so that the touch breaks, and by less.
    for (const char* speed : {"0.1", "0.06"}) {
        // At 0.02 seconds a step, these speeds sink the cradle by 0.002 and 0.0012 each step.
        const auto cradle = Place(fmt::format(
            R"(Cradle: {{ components: {{ PegMoveAndReturn: {{ targetOffsetB: [0, -4], moveToBSpeed: {} }} }},
                          children: {{ Left: {{ base: RegularPeg, position: [-0.3, 0] }},
                                       Right: {{ base: RegularPeg, position: [0.3, 0] }} }} }})",
            speed));
        const auto orb = Place("Orb: { base: Sprout1 }")->Get<PachinkoBall>();
        orb->Init(relics, {0, -1}, nullptr);
        orb->SetFiring();
        orb->Get<Body>()->SetSimulated(true);
        orb->TeleportTo({0, 0.37f, 0});
        Advance(0.3f);
        const std::size_t landing = activations.size();
        EXPECT_GE(landing, 2U) << speed;

        Advance(2);
        EXPECT_EQ(activations.size(), landing) << speed;
        // Over 2.3 seconds the cradle sinks about 0.23, or 0.14 at the lower speed. An orb left
        // hanging at 0.37 would then be just over 0.5 away, so this shows that it stayed on the
        // pegs.
        EXPECT_LT(Math::Distance(orb->Object().Position(), cradle->Position()), 0.5f) << "it rode along";

        orb->Object().Destroy();
        cradle->Destroy();
        Step();
    }
}

TEST_F(PegTest, AnOrbThatRevivesAndBouncesOffHitsThePegAgainWhenItComesBack) {
    PlacePeg();
    const auto orb = Throw({-1, 0}, {10, 0}, "ResetPegOnCollision: {}");
    for (int strike = 1; strike <= 2; ++strike) {
        Advance(0.15f);
        // One contact scores twice, once for the standing peg and once for the reviver. The peg is
        // up again afterwards, so the second strike adds two more.
        EXPECT_EQ(activations.size(), 2U * strike);
        orb->TeleportTo({-1, 0, 0});
        orb->Get<Body>()->velocity = {10, 0};
    }
}

// A sweeper that has burnt a peg stands over it when an orb puts it back up: straight after a bounce off a peg, and
// once the orb has passed through a blob.
TEST_F(PegTest, ASweeperPopsThePegsThatComeIntoItAndNotOneThatAnOrbPutsBackUpInIt) {
    for (const auto& [base, passesThrough] : {std::pair("RegularPeg", false), std::pair("Blob", true)}) {
        SCOPED_TRACE(base);
        activations.clear();
        const auto peg = PlacePeg(base);
        const auto sweeper = Place("Sweeper: { base: Sweeper }");
        Advance(0.5f);
        EXPECT_THAT(activations, ElementsAre(PegType::REGULAR)) << "it pops the peg that it comes over";
        ASSERT_TRUE(peg->IsDisabled());

        const auto orb = Place("Orb: { base: Sprout1, position: [-1, 0] }")->Get<PachinkoBall>();
        orb->Init(relics, {0, -1}, nullptr);
        orb->SetFiring();
        const auto body = orb->Get<Body>();
        body->SetSimulated(true);
        // Without gravity the orb flies level through the peg's centre, so the sign of its
        // position tells a bounce from a pass.
        body->gravityScale = 0;
        body->velocity = {10, 0};
        Advance(0.3f);
        EXPECT_GT(orb->Object().Position().x * (passesThrough ? 1 : -1), 0.5f) << "it bounced off or passed through";
        // The first of the two is the sweeper's own pop from before. The orb adds one, as a popped
        // peg scores for the reviver alone.
        EXPECT_EQ(activations.size(), 2U) << "one hit for the contact, none for the sweeper";
        EXPECT_FALSE(peg->IsDisabled());

        // Gone and come back, it burns the peg again.
        orb->Object().Destroy();
        // Moves the sweeper clear of the peg and back over it. The stop on the far side has to
        // last some steps, so that the contact ends and a new one begins.
        for (const float x : {3.0f, 0.0f}) {
            sweeper->SetPosition({x, 0, 0});
            Advance(0.1f);
        }
        EXPECT_EQ(activations.size(), 3U);
        EXPECT_TRUE(peg->IsDisabled());

        peg->Object().Destroy();
        sweeper->Destroy();
        Step();
    }
}

TEST_F(PegTest, CoinsArePaidOneByOneAndAllAtOnceWhenThePegGoes) {
    const auto peg = PlacePeg();
    int accepted = 0;
    for (int offer = 0; offer < 12; ++offer) accepted += peg->AddCoin();
    // A peg holds nine coins and refuses the last three of the twelve offered.
    EXPECT_EQ(accepted, 9);

    peg->PegActivated(false);
    Advance(0.8f);
    // Three coins have been paid singly after 0.8 seconds. Switching the peg off pays the other
    // six at once and closes the collection, so no gold is lost and the shared count returns to
    // zero.
    EXPECT_EQ(Gold(), 3);
    EXPECT_EQ(PegCoinOverlay::ongoingCoinCollections, 1);
    peg->Object().SetActive(false);
    EXPECT_EQ(Gold(), 9);
    EXPECT_EQ(PegCoinOverlay::ongoingCoinCollections, 0);
}

TEST_F(PegTest, ABombIsArmedThenFlingsAndComesBackOnlyInALaterTurn) {
    const auto bomb = PlacePeg<Bomb>("Bomb");
    Step(3);
    // The first strike only arms the bomb: the orb bounces as off a plain peg and nothing is
    // scored. The second sets it off and adds a fling of 22 to the bounce of 3.
    EXPECT_NEAR(Strike(), -8.2f, 0.01);
    EXPECT_THAT(activations, IsEmpty());
    EXPECT_NEAR(Strike(), -3 - 22, 0.01);
    EXPECT_THAT(activations, ElementsAre(PegType::BOMB));
    ASSERT_TRUE(StepUntil([&] { return bomb->IsDisabled(); }, 3));

    bomb->Reset(false);
    // Until BombsThrown is called the spent bomb ignores a reset, which keeps it from coming back
    // in the turn that used it.
    EXPECT_TRUE(bomb->IsDisabled());
    bomb->BombsThrown();
    bomb->Reset(false);
    Step(3);
    // This orb sets the bomb off in a single strike, without arming it first.
    Strike("DetonateBomb: {}");
    EXPECT_THAT(activations, ElementsAre(PegType::BOMB, PegType::BOMB));
    Step();
    EXPECT_FALSE(bomb->IsDisabled()) << "its blast plays again";
}

TEST_F(PegTest, ABouncerScoresAndKicks) {
    PlacePeg("BouncerPeg");
    // A bounce of 5 and a kick of 5 together.
    EXPECT_NEAR(Strike(), -5 - 5, 0.01);
    EXPECT_THAT(activations, ElementsAre(PegType::BOUNCER));
}

TEST_F(PegTest, ARailScoresOnceAndGivesWayToRepeatedOrLongContact) {
    // Six strikes clear the rail, but only one of them scores.
    EXPECT_EQ(StrikesToPop(PlaceRail()), 6);
    EXPECT_THAT(activations, ElementsAre(PegType::REGULAR));

    const auto rail = PlaceRail();
    const auto resting = Throw({0, 0.56f}, {0, 0});
    resting->Get<Body>()->gravityScale = 1;
    Advance(0.45f);
    // An orb resting on the rail counts as a hit within 0.45 seconds and clears it before 0.65.
    EXPECT_TRUE(rail->hit());
    Advance(0.2f);
    EXPECT_TRUE(rail->IsDisabled());
    resting->Object().Destroy();
    rail->Object().Destroy();

    // Resisting, a rail takes a third activation to pop, and bears contact for longer meanwhile.
    Own(RelicEffect::UNPOPPABLE_PEGS);
    // The relic adds two strikes to the six. Under a resting orb the rail isn't even hit at 0.65
    // seconds, when it was already gone above, and it clears by 1.15.
    EXPECT_EQ(StrikesToPop(PlaceRail()), 3 + 5);
    const auto resisting = PlaceRail();
    Throw({0, 0.56f}, {0, 0})->Get<Body>()->gravityScale = 1;
    Advance(0.65f);
    EXPECT_FALSE(resisting->hit());
    EXPECT_FALSE(resisting->IsDisabled());
    Advance(0.5f);
    EXPECT_TRUE(resisting->IsDisabled());
}

TEST_F(PegTest, ARailKeepsNoTraceOfAnOldShieldOrSlime) {
    const auto rail = PlaceRail();
    // The strike itself gives the rail a shield. Once that is broken, the next strike has to reach
    // the rail and register as a hit.
    Strike("CreateShieldPegsOnPegHits: { hitsUntilShieldPeg: 1 }");
    rail->BreakShieldPegImmediately();
    Strike();
    EXPECT_TRUE(rail->hit());

    rail->ApplySlimeToPeg(SlimeType::Yolk);
    rail->HardReset();
    EXPECT_EQ(rail->slimeType, SlimeType::None);
    // A speed of 5 is the rail's plain bounce, so the yolk no longer has an effect.
    EXPECT_NEAR(Strike(), -5, 0.01);
}

TEST_F(PegTest, ARailKeepsTheSlimeThatAHitGaveIt) {
    const auto rail = PlaceRail();
    // The slime is laid while the hit is being handled, and it must outlast that handling. The
    // rail then counts as not yet hit.
    Strike("PachinkoPegSlimer: { slimeType: Yolk, slimeEveryXPegs: 1 }");
    EXPECT_EQ(rail->slimeType, SlimeType::Yolk);
    EXPECT_FALSE(rail->hit());
}

TEST_F(PegTest, AMeteoriteFlingsTheOrbOffEveryKindInPlaceOfABouncersKick) {
    Own(RelicEffect::LEGACY_METEORITE);
    for (const auto& [kind, bounce] : {std::pair("RegularPeg", 8.2f), {"LongPeg", 5}, {"BouncerPeg", 5}}) {
        // Compared as a string, since comparing the bare pointers would not compare the text.
        const Ref<Peg> peg = kind == std::string("LongPeg") ? Ref<Peg>(PlaceRail()) : PlacePeg(kind);
        // The meteorite adds 9 to each bounce. A bouncer gives 5 + 9 = 14, without its usual kick
        // of 5 on top.
        EXPECT_NEAR(Strike(), -bounce - 9, 0.01) << kind;
        peg->Object().Destroy();
    }
}

TEST_F(PegTest, SplashesReachOnlyTheirNeighbours) {
    Own(RelicEffect::REFRESH_PEGS_SPLASH);
    Own(RelicEffect::BOMB_SPLASH);
    // The distances bracket each splash: the refresh reaches 1.4 but not 1.9, and the bomb reaches
    // 1.9 but not 2.2.
    const auto near = PlacePeg("RegularPeg", "position: [1.4, 0]");
    const auto further = PlacePeg("RegularPeg", "position: [0, 1.9]");
    const auto far = PlacePeg("RegularPeg", "position: [0, -2.2]");
    const auto refresh = PlacePeg();
    refresh->ConvertPegToType(PegType::RESET);
    Strike();
    EXPECT_TRUE(near->IsDisabled());
    EXPECT_FALSE(further->IsDisabled());

    // The bomb goes where the refresh peg was, which has popped by now.
    PlacePeg("Bomb");
    Step(3);
    Strike("DetonateBomb: {}");
    EXPECT_TRUE(further->IsDisabled());
    EXPECT_FALSE(far->IsDisabled());
}

TEST_F(PegTest, AFlickeringPegIsSolidOnlyWhileItShows) {
    // Equal shortest and longest delays take chance out of the timing.
    PlacePeg("FlickeringPeg", "components: { FlickeringPeg: { minDelay: 1, maxDelay: 1, fadeTime: 0.1 } }");
    Advance(1.2f);
    // The orb keeps its full speed of 10, so nothing solid was in its way.
    EXPECT_NEAR(Strike(), 10, 0.01);
    Advance(2);
    EXPECT_LT(Strike(), 0);
}

class PegManagerTest : public PegTest {
protected:
    int Count(PegType type) const { return manager.CountSpecialPegsOnBoard(type); }
    // The result is read without checking for the end of the list, so callers must know that a
    // standing peg of this type exists.
    Ref<Peg> First(PegType type) const {
        return *std::ranges::find_if(pegs,
                                     [type](const auto& peg) { return peg->pegType == type && !peg->IsDisabled(); });
    }

    // Declared before the manager, which is built from this list; members are initialised in the
    // order they are declared.
    std::vector<Ref<Peg>> pegs =
        Place("Board: { children: { Pegs: { base: RegularPeg, row: { from: [-5, 0], to: [5, 0], count: 10 } } } }")
            ->GetAllInChildren<Peg>();
    Battle::PegManager manager{pegs, {}, relics, nullptr};
};

TEST_F(PegManagerTest, DealsItsRolesAnewOrKeepsTheOldOnesAsABonus) {
    Own(RelicEffect::ADDITIONAL_CRIT1);
    manager.CreateRefreshPegs();
    for (int turn = 0; turn < 10; ++turn) {
        BattleController::OnTurnComplete();
        manager.ShuffleSpecialPegs(turn % 2 == 0);
        // Two crits are the usual deal and the relic adds one. Neither setting of the argument may
        // let the count creep up over the turns.
        EXPECT_EQ(Count(PegType::CRIT), 3);
        EXPECT_EQ(Count(PegType::RESET), 2);
    }
    Own(RelicEffect::DUPLICATE_SPECIAL_PEGS);
    manager.ShuffleCritPegs();
    // With this relic the three old crits stay and three new ones join them.
    EXPECT_EQ(Count(PegType::CRIT), 6);
}

TEST_F(PegManagerTest, APegThatIsDealtItsOwnRoleAgainKeepsIt) {
    manager.ShuffleCritPegs();
    // The deal is by chance, so it is repeated until a lapsed crit peg is likely to be picked
    // again. Such a peg must still count, or the total would fall below two.
    for (int turn = 0; turn < 30; ++turn) {
        BattleController::OnTurnComplete();
        manager.ResetPegs(false);  // makes candidates of the lapsed crit pegs
        manager.ShuffleCritPegs();
        ASSERT_EQ(Count(PegType::CRIT), 2);
    }
}

TEST_F(PegManagerTest, ARefreshBringsBackAllButThePegThatCausedIt) {
    int refreshed = 0;
    manager.OnPegsRefreshed.Add(&listener, [&](int count) { refreshed = count; });
    manager.CreateRefreshPegs();
    // Owned after the first deal, so only the second deal aims at three refresh pegs.
    Own(RelicEffect::ADDITIONAL_REFRESH1);
    // First skips popped pegs, so each round pops a different one.
    for (int i = 0; i < 3; ++i) First(PegType::REGULAR)->PegActivated(false);
    const auto cause = First(PegType::RESET);
    cause->PegActivated(false);

    manager.ResetPegs(false);
    manager.CreateRefreshPegs();
    // Three pegs came back. The refresh peg that set this off is left out and stays down.
    EXPECT_EQ(refreshed, 3);
    EXPECT_TRUE(cause->IsDisabled());
    EXPECT_EQ(Count(PegType::RESET), 3);
}

TEST_F(PegManagerTest, SpreadsCoinsSlimeShieldsAndBombs) {
    manager.ApplyGoldToPegs(30);
    for (const auto& peg : pegs) EXPECT_EQ(peg->NumCoins(), 2);

    manager.ApplyEnemySlimeToPegs(SlimeType::Web, 0);
    // A count of zero still slimes one peg.
    EXPECT_EQ(std::ranges::count_if(pegs, [](const auto& peg) { return peg->FragileFromSlime(); }), 1);

    EXPECT_EQ(manager.ApplyShieldToRegularPegs(8).size(), 8U);
    // Eight of the ten pegs are shielded, so of the five bombs asked for only two can be made.
    manager.ConvertPegsToBombs(5, true);
    const auto bombs = Scenes::FindAll<Bomb>();
    ASSERT_EQ(bombs.size(), 2U) << "shielded pegs are spared";
    EXPECT_TRUE(bombs[0]->isRigged);
    manager.BreakAllShieldPegs();
    EXPECT_EQ(manager.CountShieldPegsOnBoard(), 0);
}

}  // namespace
