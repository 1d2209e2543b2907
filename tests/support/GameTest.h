#pragma once

#include <gmock/gmock.h>

#include "support/Harness.h"

/// The fixture of every test that runs the game. It fails on any error line that the test did not take.
class GameTest : public testing::Test, public Harness {
protected:
    explicit GameTest(ApplicationOptions options = Headless()) : Harness(std::move(options)) {}
    void TearDown() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    /// An owner for the handlers that a test adds: `Peg::OnPegHit.Add(&listener, [&] { ++hits; })`.
    Entity listener;
};
