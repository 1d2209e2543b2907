/*
 * Covers a few small helpers apart from the game: an object pool, random choice, the camera's way
 * home and an effect that hides itself. Where time matters, the tests stop shortly before and
 * shortly after the expected moment.
 */
#include "common/ListExtensions.h"
#include "common/ObjectPool.h"
#include "common/RandomRange.h"
#include "common/ReturnCameraToDefaultPos.h"
#include "support/GameTest.h"

namespace {

using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, APoolNeverGrowsAndTakesBackWhatIsSwitchedOff) {
    const auto pool = Place("Pool: { components: { ObjectPool: { Prefab: {}, _poolAmount: 3 } } }")->Get<ObjectPool>();
    Step();
    for (int i = 0; i < 3; ++i) pool->GetPooledObject()->SetActive(true);
    // All three objects are active, so the pool hands out an empty reference instead of making a
    // fourth.
    EXPECT_FALSE(pool->GetPooledObject());
    // Switching an object off is all it takes to give it back; there is no separate call for
    // returning it.
    pool->PooledObjects[1]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), pool->PooledObjects[1]);
}

TEST_F(UtilitiesTest, ShufflesAndWeightedRangesAreFair) {
    std::map<std::vector<int>, int> orders;
    int rare = 0;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{1, 2, 3};
        NubbinUtils::ListExtensions::Shuffle(list);
        ++orders[list];
        rare += RandomRange::Range(std::vector<IntRange>{{0, 5, 3}, {10, 15, 1}}) >= 10;
    }
    // Three items have 6 orders, so 6000 shuffles give about 1000 each. An order that never came
    // up would be missing from the map, but the other five would then average 1200 and fail.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100);
    // The second range has weight 1 out of 3 + 1, so a quarter of 6000 draws, 1500, should be 10
    // or more.
    EXPECT_NEAR(rare, 1500, 120);
    EXPECT_THROW(RandomRange::Range(std::vector<FloatRange>{}), std::invalid_argument);
}

TEST_F(UtilitiesTest, TheCameraReturnsUnlessThePlayerIsPanningIt) {
    const auto camera = Place("Camera: { position: [0, 2], components: { ReturnCameraToDefaultPos: {} } }");
    const auto homing = camera->Get<ReturnCameraToDefaultPos>();
    int arrivals = 0;
    homing->onCameraFinishedLerp.Add(&listener, [&] { ++arrivals; });
    camera->SetPosition(Vec2(1, 2));
    homing->freeCameraMoving = true;
    homing->ReturnToDefault(-1);
    Advance(1);
    EXPECT_EQ(camera->Position().x, 1);

    // The second argument forces the return although freeCameraMoving is still set.
    homing->ReturnToDefault(-1, true);
    Advance(0.45f);
    EXPECT_EQ(arrivals, 0);
    Advance(0.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(camera->Position().x, 0);
}

TEST_F(UtilitiesTest, AnEffectThatHidesItselfCanBeShownAgain) {
    const auto effect = Place(R"(
Sparkle:
  components:
    HideAfterAnim: {}
    Animator: { animations: { states: { Shine: { clip: { length: 0.5 }, next: SetInvis }, SetInvis: {} } } }
)");
    // The second round shows that the animation starts over when the object is activated again,
    // rather than staying in SetInvis.
    for (int showing = 0; showing < 2; ++showing) {
        effect->SetActive(true);
        Advance(0.4f);
        EXPECT_TRUE(effect->IsActive());
        Advance(0.3f);
        EXPECT_FALSE(effect->IsActive());
    }
}

}  // namespace
