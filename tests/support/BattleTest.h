#pragma once

#include "battle/enemies/Enemy.h"
#include "battle/spawning/EnemyManager.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/orbs/PachinkoBall.h"
#include "support/BattleRig.h"
#include "support/GameTest.h"

/// The fixture of tests that play a battle. Beside errors, it fails on any guard that had to end a wait.
class BattleTest : public GameTest, public BattleRig {
protected:
    BattleTest() : BattleRig(static_cast<Harness&>(*this)) {}

    void TearDown() override {
        for (const char* guard : {"KILLING STUCK ATTACK", "wasn't called", "timed out", "flying forever"}) {
            EXPECT_EQ(TakeLogged(guard), 0) << guard;
        }
        GameTest::TearDown();
    }

    /// Adds a template that extends `PlainOrb`, and gives its name: `OrbWith("AttackDamagesSelf: {}")`.
    std::string OrbWith(std::string_view components) {
        const std::string name = fmt::format("CustomOrb{}", ++_customOrbs);
        AddContent(fmt::format("templates: {{ {}: {{ base: PlainOrb, components: {{ {} }} }} }}", name, components));
        return name;
    }

    static std::vector<float> EnemyHealths() {
        std::vector<float> healths;
        for (const auto& enemy : Roster()->Enemies) healths.push_back(enemy->CurrentHealth);
        return healths;
    }

private:
    int _customOrbs = 0;
};
