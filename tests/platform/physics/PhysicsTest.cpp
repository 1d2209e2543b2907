/*
 * Runs small scenes through the physics world and compares motion and contacts with values that
 * can be worked out by hand. Ball and Place set up the bodies and colliders, Hear attaches an Ear
 * that writes each contact into the fixture's shared list, and StepWorld advances the main world
 * by fixed steps without running frames. A step lasts 0.02 seconds, so a speed of 50 covers 1 unit
 * per step. The tests then check the order of the list, the positions and the queries, and finally
 * whether two worlds agree exactly.
 */
#include <fmt/core.h>

#include "platform/content/Fields.h"
#include "platform/physics/Body.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes what it hears into a shared list.
struct Ear : Component, ContactListener {
    // Lower ranks hear first.
    int ContactRank() const override { return rank; }
    void OnCollisionBegan(const Collision& collision) override {
        // Keeps the points of the latest hit; an earlier hit's are overwritten.
        points = collision.points;
        Note("hit", collision.other);
    }
    void OnCollisionEnded(const Collision& collision) override { Note("parted", collision.other); }
    void OnTriggerEntered(Collider& other) override { Note("entered", other); }
    void OnTriggerLeft(Collider& other) override { Note("left", other); }

    void Note(std::string_view what, Collider& other) {
        // The entry is written before the reaction runs, so whatever the reaction causes comes
        // after it in the list. The reaction follows every kind of contact, the endings too.
        heard->push_back(fmt::format("{} {} {}", Object().Name(), what, other.Object().Name()));
        if (react) react();
    }

    int rank = 0;
    // Has to be set before the first contact, which Hear does.
    std::vector<std::string>* heard = nullptr;
    std::vector<ContactPoint> points;
    std::function<void()> react;
};

class PhysicsTest : public GameTest {
protected:
    // Without gravity by default, so that the ball flies straight and its contacts can be
    // computed. It keeps 0.8 of its speed in a bounce.
    Ref<Body> Ball(Vec2 position, Vec2 velocity, float gravityScale = 0) {
        const auto ball = Place(
            "Ball: { components: { Body: {}, CircleCollider: { radius: 0.25, material: { bounciness: 0.8 } } } }");
        ball->SetPosition(position);
        const auto body = ball->Get<Body>();
        body->velocity = velocity;
        body->gravityScale = gravityScale;
        return body;
    }

    Ref<Ear> Hear(Ref<SceneObject> object, int rank = 0) {
        const auto ear = object->Add<Ear>();
        ear->heard = &heard;
        ear->rank = rank;
        return ear;
    }

    static void StepWorld(int steps = 1) {
        for (int i = 0; i < steps; ++i) PhysicsWorld::Main().Step();
    }

    // Shared by all ears of a test, so it shows the order between objects as well.
    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, AForceActsForOneStepAndGravityForAll) {
    const auto ball = Ball({0, 0}, {0, 0}, 1);
    ball->AddForce({400, 0});
    StepWorld(10);
    // The force acts in the first step alone: 400 * 0.02 = 8 for a mass of 1. Gravity adds up over
    // all ten: -9.81 * 0.02 * 10 = -1.962.
    EXPECT_FLOAT_EQ(ball->velocity.x, 8);
    EXPECT_NEAR(ball->velocity.y, -1.962f, 1e-4);
    EXPECT_NEAR(ball->Object().Position().x, 1.6f, 1e-4);
}

TEST_F(PhysicsTest, BothSidesHearInRankOrderEvenWhenTheFirstSwitchesOff) {
    const auto peg = Place("Peg: { position: [1, 0], components: { CircleCollider: { radius: 0.25 } } }");
    const auto ball = Ball({0, 0}, {10, 0});
    const auto ballEar = Hear(ball->Object());
    // A disabled ear still hears its contacts.
    ballEar->SetEnabled(false);
    // The peg hears first and switches itself off inside the callback. The ball must still get its
    // hit, and both sides then hear the parting.
    Hear(peg, -1)->react = [&] { peg->SetActive(false); };
    StepWorld(10);

    EXPECT_THAT(heard, ElementsAre("Peg hit Ball", "Ball hit Peg", "Peg parted Ball", "Ball parted Peg"));
    EXPECT_NEAR(ball->velocity.x, -8, 1e-3);
    ASSERT_EQ(ballEar->points.size(), 1U);
    // The surfaces meet at 1 - 0.25 = 0.75, and the normal points from the peg towards the ball.
    // Turning a speed of 10 into -8 takes an impulse of 18.
    EXPECT_NEAR(ballEar->points[0].position.x, 0.75f, 0.02);
    EXPECT_NEAR(ballEar->points[0].normal.x, -1, 1e-4);
    EXPECT_NEAR(ballEar->points[0].normalImpulse, 18, 0.01);
}

TEST_F(PhysicsTest, ARestingBodyBeginsOneTouchWhichEndsWithALayerChange) {
    Place("Floor: { position: [0, -0.75], components: { BoxCollider: { size: [9, 1] } } }");
    // The floor's top is at -0.75 + 0.5 = -0.25, so the ball starts 0.01 above it. Settling must
    // not show as a series of hits and partings, and neither must the turn below.
    const auto ball = Ball({0, 0.01f}, {0, 0}, 1);
    Hear(ball->Object());
    StepWorld(50);
    ball->Object().SetRotation(40);
    StepWorld(50);
    EXPECT_THAT(heard, ElementsAre("Ball hit Floor"));

    // The new layer does not collide with the floor, which ends the touch without any movement;
    // the ball then falls through.
    ball->Object().SetLayer(Layers::Find("FadedPeg"));
    StepWorld(50);
    EXPECT_THAT(heard, ElementsAre("Ball hit Floor", "Ball parted Floor"));
    EXPECT_LT(ball->Object().Position().y, -3);
}

TEST_F(PhysicsTest, AtSpeedFiftyNothingIsPassedUnnoticed) {
    Place(R"(
        Things:
          children:
            Gate: { position: [3, 0], components: { CircleCollider: { radius: 0.05, isTrigger: true } } }
            Peg: { position: [6, 0], components: { CircleCollider: { radius: 0.05 } } }
            Wall: { position: [-3, 0], components: { BoxCollider: { size: [0.02, 9] } } }
    )");
    // The starts are 0.05 apart and 20 of them span the full unit covered in one step, so the ball
    // ends its steps at different places around the thin shapes. Testing only where a step ends
    // would miss some of them.
    for (int phase = 0; phase < 20; ++phase) {
        heard.clear();
        const auto ball = Ball({0.05f * static_cast<float>(phase), 0}, {50, 0});
        Hear(ball->Object());
        // Enough to reach the peg, come back through the gate at 40 and hit the wall, but not to
        // reach the gate a third time.
        StepWorld(19);
        EXPECT_THAT(heard, ElementsAre("Ball entered Gate", "Ball left Gate", "Ball hit Peg", "Ball parted Peg",
                                       "Ball entered Gate", "Ball left Gate", "Ball hit Wall", "Ball parted Wall"))
            << phase;
        // Keeps this ball out of the way of the next one.
        ball->Object().Destroy();
    }
}

TEST_F(PhysicsTest, ATriggerBesideAWallIsMetOnTheWayToTheBounce) {
    // The wall's face is at 0.7 and the gate's at 0.67. The ball's centre reaches the gate at 0.42
    // and bounces at 0.45, all within one step, so the gate is touched just before the bounce and
    // not where the step ends.
    Place("Wall: { position: [1.2, 0], components: { BoxCollider: { size: [1, 9] } } }");
    Place("Gate: { position: [0.68, 0], components: { BoxCollider: { size: [0.02, 9], isTrigger: true } } }");
    Hear(Ball({0, 0}, {50, 0})->Object());
    StepWorld();
    EXPECT_THAT(heard, testing::Contains("Ball entered Gate"));
}

TEST_F(PhysicsTest, ATeleportDropsWhatTheRestOfTheStepWouldHaveMet) {
    Place("Portal: { position: [0.4, 0], components: { BoxCollider: { size: [0.1, 1], isTrigger: true } } }");
    Place("Pit: { position: [1, 0], components: { BoxCollider: { size: [0.1, 1], isTrigger: true } } }");
    const auto ball = Ball({0, 0}, {50, 0});
    // Sent away on touching the portal, the ball must not meet the pit that the same step would
    // have reached. The reaction also runs on leaving, so the final -8 means that this is heard
    // before the second step moves the ball from -9.
    Hear(ball->Object())->react = [&] { ball->Object().SetPosition(Vec2(-9, 0)); };
    StepWorld(2);
    EXPECT_THAT(heard, ElementsAre("Ball entered Portal", "Ball left Portal"));
    EXPECT_FLOAT_EQ(ball->Object().Position().x, -8);
}

TEST_F(PhysicsTest, TriggersMeetWithoutBodiesAndOncePerTouch) {
    // Starts disabled, so the first step must hear nothing although the two overlap.
    const auto zone = Place("Zone: { components: { BoxCollider: { size: [2, 2], isTrigger: true, enabled: false } } }");
    const auto dart = Place("Dart: { components: { CircleCollider: { isTrigger: true } } }");
    Hear(zone);
    StepWorld();
    EXPECT_THAT(heard, IsEmpty());

    zone->Get<Collider>()->SetEnabled(true);
    // The first three places touch the zone and count as one entry; 5 is outside, and the return
    // to 0 is a second entry.
    for (const float x : {0.0f, 0.5f, 1.0f, 5.0f, 0.0f}) {
        dart->SetPosition(Vec2(x, 0));
        StepWorld();
    }
    dart->Destroy();
    // A frame without duration: the end of the touch through the dart's destruction is heard
    // without time passing.
    Step(1, 0);
    EXPECT_THAT(heard, ElementsAre("Zone entered Dart", "Zone left Dart", "Zone entered Dart", "Zone left Dart"));
}

TEST_F(PhysicsTest, ABodyHearsItsChildrenAndTakesThemOutOfTheWorld) {
    const auto cart = Place(R"(
        Cart:
          components: { Body: { kinematic: true } }
          children: { Nose: { position: [1, 0], components: { CircleCollider: { isTrigger: true } } } }
    )");
    Place("Post: { position: [3, 0], components: { CircleCollider: {} } }");
    // The collider is on the child, but the ear on the object with the body hears it.
    Hear(cart);
    cart->Get<Body>()->velocity = {5, 0};
    StepWorld(15);
    // Takes the child's collider out as well and so ends the touch with the post. The cart stays
    // at 15 * 0.1 = 1.5.
    cart->Get<Body>()->SetSimulated(false);
    StepWorld(15);
    EXPECT_THAT(heard, ElementsAre("Cart entered Post", "Cart left Post"));
    EXPECT_NEAR(cart->Position().x, 1.5f, 1e-4);
    // Only 0.3 from the centre of the Nose, which is now at 2.5, yet nothing is found there.
    EXPECT_THAT(PhysicsWorld::Main().AtPoint({2.2f, 0}), IsEmpty());
}

TEST_F(PhysicsTest, QueriesTestTrueShapesAndSeeChangesAtOnce) {
    // Three teeth on a base 1 high, with gaps at x from 1 to 2 and from 3 to 4. A test of the
    // bounding box or the convex hull would find something inside the gaps.
    const auto comb = Place(R"(
        Comb:
          components:
            PolygonCollider:
              points: [[0, 0], [5, 0], [5, 3], [4, 3], [4, 1], [3, 1], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]
    )");
    auto& world = PhysicsWorld::Main();
    EXPECT_EQ(world.AtPoint({2.5f, 2}).size(), 1U);
    // The gap is 1 wide, so a radius of 0.4 around its middle touches neither tooth; the area
    // below reaches 0.1 into the base.
    EXPECT_THAT(world.InCircle({1.5f, 2}, 0.4f), IsEmpty());
    EXPECT_EQ(world.InArea({{1.4f, 0.9f}, {1.6f, 2}}).size(), 1U);
    EXPECT_NEAR(world.CastRay({3.5f, 5}, {0, -1}, 5).value().point.y, 1, 1e-3);
    // The base is 4 below the ray's start, just out of reach.
    EXPECT_FALSE(world.CastRay({3.5f, 5}, {0, -1}, 3.9f));

    // A scale of 0 leaves no shape. The step with a ball moving at it must get through that.
    comb->SetLocalScale(0);
    Ball({0, 0.3f}, {0, -1});
    StepWorld();
    EXPECT_THAT(world.AtPoint({2.5f, 2}), IsEmpty());
    // Mirroring turns the outline's direction round, and the query must find the tooth without a
    // step in between.
    comb->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(world.AtPoint({-2.5f, 2}).size(), 1U);
    comb->SetLayer(Layers::Find("Frame"));
    EXPECT_THAT(world.AtPoint({-2.5f, 2}, LayerMask::Of({"Default"})), IsEmpty());
}

TEST_F(PhysicsTest, AComponentCanTakeOverTheSteppingAndBodiesAreDrawnBetweenSteps) {
    const auto ball = Ball({0, 0}, {10, 0});
    Step(1, 0.025f);
    // One step of 0.02 is done and 0.005 is left over, a quarter of a step. The ball is at 0.2 but
    // drawn a quarter of the way from 0, at 0.05.
    EXPECT_NEAR(ball->Object().Position().x + ball->Object().DrawOffset().x, 0.05f, 1e-4);

    int stepsDue = 0;
    // With a listener the world no longer steps by itself: five steps fall due and the ball stays
    // at 0.2.
    PhysicsWorld::OnStepDue.Add(&listener, [&] { ++stepsDue; });
    Step(5, 0.02f);
    EXPECT_EQ(stepsDue, 5);
    EXPECT_FLOAT_EQ(ball->Object().Position().x, 0.2f);
}

TEST_F(PhysicsTest, ASecondWorldPredictsWholeShotsWhateverEitherHasBeenThrough) {
    const auto board = Place(R"(
        Board:
          children:
            Pegs:
              grid: { from: [-9, 2], to: [9, -9], columns: 20, rows: 11, stagger: true }
              components: { CircleCollider: { radius: 0.2 } }
            Ramp:
              row: { from: [-2, 2.6], to: [2, 2.6], count: 11 }
              components: { BoxCollider: { size: [0.4, 0.1] } }
    )");
    const auto scene = Scenes::CreateSide("Second");
    Instantiate(board, {.scene = scene});
    const auto ball = Ball({0, 4}, {0, 0}, 1.2f);
    const auto dummy = Instantiate(ball, {.scene = scene});
    // Added after the dummy was cloned, so the dummy has no ear.
    Hear(ball->Object());

    const auto fly = [](Ref<Body> body, Vec2 force) {
        // Position, speed and spin are reset so that nothing of the previous flight carries over
        // into this one.
        body->Object().SetPosition(Vec2(0, 4));
        body->velocity = {0, 0};
        body->angularVelocity = 0;
        body->AddForce(force);
        std::vector<Vec2> path;
        for (int step = 0; step < 300; ++step) {
            PhysicsWorld::Of(body->Object().GetScene()).Step();
            path.emplace_back(body->Object().Position());
        }
        return path;
    };

    const auto pegs = board->GetAllInChildren<Collider>();
    for (int shot = 0; shot < 30; ++shot) {
        for (const bool on : {false, true}) {
            // Switches every third collider off and on again, with a step after each, in the main
            // world alone. The shapes end up the same in both worlds but with a different past,
            // which must not affect the flight.
            for (std::size_t i = shot; i < pegs.size(); i += 3) pegs[i]->SetEnabled(on);
            StepWorld();
        }
        const Vec2 force = Math::Heading(-165 + 5 * static_cast<float>(shot)) * 400.0f;
        // An extra flight with another force gives the second world a history of its own as well.
        fly(dummy, {force.y, force.x});
        // Compares all 300 positions with no tolerance given, as a small difference grows with
        // every bounce.
        EXPECT_TRUE(fly(dummy, force) == fly(ball, force)) << "shot " << shot;
    }
    // More than 20 entries per shot on average, so the paths agree through real contacts and not
    // by missing the pegs.
    EXPECT_GT(heard.size(), 600U);
}

}  // namespace
