/*
 * Checks how events call their handlers when these change the event, fail or outlive their owner,
 * and how floats become whole numbers.
 */
#include "support/GameTest.h"

namespace {

using EventTest = GameTest;

struct Counter : Entity {
    void Bump(int amount) { total += amount; }
    int total = 0;
};

TEST_F(EventTest, HandlersRunInOrderOverASnapshotAndMayNest) {
    Event<int> event;
    std::string trace;
    Entity late;
    // The outer call works from a snapshot: b is removed and still runs, c is added and does not.
    // The nested call takes a new snapshot with a and c, hence "a0 a1 c1 b0".
    event.Add(&listener, [&](int depth) {
        trace += fmt::format("a{} ", depth);
        if (depth > 0) return;
        event.RemoveAll(&late);
        event.Add(&listener, [&](int inner) { trace += fmt::format("c{} ", inner); });
        event(1);
    });
    event.Add(&late, [&](int depth) { trace += fmt::format("b{} ", depth); });
    event(0);
    EXPECT_EQ(trace, "a0 a1 c1 b0 ");
}

TEST_F(EventTest, RemovingTakesOneDuplicateAndAGoneOwnerDropsOut) {
    Event<int> event;
    std::optional<Counter> counter(std::in_place);
    // Removing what was not added does nothing.
    event.Remove(&*counter, &Counter::Bump);
    for (int i = 0; i < 3; ++i) event.Add(&*counter, &Counter::Bump);
    event.Remove(&*counter, &Counter::Bump);
    event(5);
    // Three were added and one removed, so two handlers add 5 each.
    EXPECT_EQ(counter->total, 10);

    counter.reset();
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, AFailingHandlerDoesNotSilenceTheNext) {
    Event<> event;
    bool reached = false;
    // Using an empty handle is the failure; it is logged once and the next handler runs.
    event.Add(&listener, [] { Ref<Counter>()->Bump(1); });
    event.Add(&listener, [&] { reached = true; });
    event();
    EXPECT_TRUE(reached);
    EXPECT_EQ(TakeLogged("empty handle"), 1);
}

TEST(MathTest, WholeNumbersRoundToEvenAndSaturate) {
    // Halves go to the even neighbour. Converting a float beyond the range of int, or NAN, is
    // undefined in C++, so these need results of their own.
    const std::pair<float, int> cases[] = {{0.5f, 0},        {1.5f, 2},         {2.5f, 2}, {-1.5f, -2},
                                           {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

}  // namespace
