/*
 * Checks that Add and Subtract clamp and announce the new and old value, while Set and Reset stay
 * silent.
 */
#include "run/data/FloatVariable.h"
#include "support/GameTest.h"

namespace {

using FloatVariableTest = GameTest;

TEST_F(FloatVariableTest, AddKeepsWithinTheBoundsAndAlwaysAnnounces) {
    AddContent(R"(
assets:
  Ceiling: { type: FloatVariable, _value: 60 }
  Level: { type: FloatVariable, _initialValue: 90, _maxVariable: Ceiling, min: 0, _value: 50 }
)");
    const auto ceiling = Content::Get<FloatVariable>("Ceiling");
    const auto level = Content::Get<FloatVariable>("Level");
    std::vector<std::pair<float, float>> heard;
    level->onValueChanged.Add(&listener, [&](float now, float before) { heard.emplace_back(now, before); });

    EXPECT_EQ(level->Add(25), 60);
    EXPECT_EQ(level->Subtract(100), 0);
    level->Add(0);
    level->Set(55);
    ceiling->Set(40);
    // Lowering the ceiling does not announce anything by itself; the next Add, even of 0, brings
    // 55 down to 40 and reports it.
    level->Add(0);
    EXPECT_THAT(heard, testing::ElementsAre(std::pair{60.0f, 50.0f}, std::pair{0.0f, 60.0f}, std::pair{0.0f, 0.0f},
                                            std::pair{40.0f, 55.0f}));

    level->Set(-3);
    EXPECT_EQ(level->Value(), 0);
    level->Reset();
    // Reset returns to _initialValue as it stands, although the ceiling is at 40.
    EXPECT_EQ(level->Value(), 90);
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
