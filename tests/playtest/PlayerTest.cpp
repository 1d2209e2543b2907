#include "playtest/players/Player.h"
#include "support/BattleTest.h"

namespace {

using Battle::StatusEffects::StatusEffectType;

/// A careful player against a dummy that does no harm, behind more armour than any battle wears down.
class GivingUp : public BattleTest {
protected:
    static constexpr int ARMOUR = 1'000'000;

    GivingUp() {
        AddContent(R"(
templates:
  Pillow: { base: Dummy, components: { WalkEnemy: { DamagePerMeleeAttack: 0 } } }
assets:
  Pillow: { type: SpawnData, enemyPrefab: $Pillow }
)");
    }

    static int Armour() { return EnemyAt(0)->GetEffectIntensity(StatusEffectType::Bulwark); }
};

TEST_F(GivingUp, APlayerPlaysOnWhileItWearsArmourDownAndGivesUpWhenTheArmourIsBuiltBack) {
    for (const bool isBuiltBack : {false, true}) {
        SCOPED_TRACE(isBuiltBack ? "built back" : "worn down");
        Start({.roomChanges = "starterSpawns: [{ spawnData: Pillow, slot: 0 }]"});
        EnemyAt(0)->ApplyStatusEffect({StatusEffectType::Bulwark, ARMOUR});
        const auto enemy = EnemyAt(0);

        Entity watcher;
        int shots = 0;
        PachinkoBall::OnShotFired.Add(&watcher, [&](Vec2) {
            ++shots;
            // As an enemy that piles armour up in its turn does, by the time the player looks again.
            if (isBuiltBack && Armour() < ARMOUR) {
                enemy->ApplyStatusEffect({StatusEffectType::Bulwark, ARMOUR - Armour()});
            }
        });
        // The rigged stage has no header to pause from, so this player pauses with a key.
        Player player(*this, Hands::Device::KEYBOARD, Player::Style::CAREFUL, 1);
        player.PlayUntil([&] { return player.HasGivenUp() || shots > Player::HOPELESS_SHOTS + 10; });

        ASSERT_EQ(player.HasGivenUp(), isBuiltBack);
        // The armour alone has fallen, by more than a little a shot.
        if (!isBuiltBack) {
            EXPECT_EQ(enemy->CurrentHealth, enemy->maxHealth());
            EXPECT_LT(Armour(), ARMOUR - 10 * shots);
        }
    }
}

}  // namespace
