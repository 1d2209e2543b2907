/*
 * Plays hits, reloads, victories and heals against a real player object and checks health, armour
 * and the events raised. The fixture wires the hero to the shared health, ladder and relic
 * content, so a test sets those values directly and then acts through the player or through the
 * static events it listens to. Deaths are counted by a listener, which shows whether the depletion
 * event came and how often.
 */
#include "../RunTest.h"
#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/pegs/PegManager.h"
#include "platform/storage/Preferences.h"
#include "run/health/PlayerHealthController.h"
#include "run/saving/SaveManager.h"
#include "run/startup/BossStreak.h"

namespace {

using Battle::PlayerHealthController;
using Battle::StatusEffects::PlayerStatusEffectController;
using Battle::StatusEffects::StatusEffectType;
using Source = PlayerHealthController::DamageSource;
using enum RelicEffect;

class PlayerHealthTest : public RunTest {
protected:
    PlayerHealthTest() {
        statuses->Init(relics, nullptr, board);
        PlayerHealthController::OnHealthDepleted.Add(&listener, [this] { ++deaths; });
    }

    // Replaces the strength instead of adding to it: the second row of the hit table starts at 5
    // although the first left 2.
    void SetArmour(int armour) { statuses->UpdateStatusEffect({StatusEffectType::Bulwark, armour}); }

    Battle::PegManager board{{}, {}, relics, ladder};
    Ref<SceneObject> hero = Place(R"(
Hero:
  components:
    PlayerStatusEffectController: {}
    PlayerHealthController:
      _playerHealth: PlayerHealth
      _maxPlayerHealth: PlayerMaxHealth
      _dedoruzurManager: DedoruzurManager
      _relicManager: RelicManager
      _playerSfx: PlayerSfx
)");
    Ref<PlayerHealthController> player = hero->Get<PlayerHealthController>();
    Ref<PlayerStatusEffectController> statuses = hero->Get<PlayerStatusEffectController>();
    int deaths = 0;
};

TEST_F(PlayerHealthTest, AHitPassesArmourAndThenRelics) {
    struct Case {
        std::vector<RelicEffect> owned;
        int armour;
        float damage;
        int armourLeft;
        float healthLeft;
    };
    // Damage is cut to a whole number and armour takes its part first: 8.9 becomes 8, armour 5
    // leaves 3, and health falls from 10 to 7. A prevented lethal hit and IMMORTAL leave the
    // armour untouched, while PREVENT_FIRST_DAMAGE acts after armour is spent. With
    // REDUCE_LOST_HEALTH a hit of 10 costs 9, so it is no longer lethal. The last relic does
    // nothing without a reload.
    const Case cases[] = {
        {{}, 5, 3, 2, 10},
        {{}, 5, 8.9f, 0, 7},
        {{}, 2, 12.7f, 0, 0},
        {{PREVENT_LETHAL_DAMAGE}, 2, 12.7f, 2, 10},
        {{PREVENT_LETHAL_DAMAGE, REDUCE_LOST_HEALTH}, 0, 10, 0, 1},
        {{PREVENT_FIRST_DAMAGE}, 2, 9, 0, 10},
        {{IMMORTAL}, 2, 50, 2, 10},
        {{NO_DAMAGE_ON_RELOAD}, 0, 4, 0, 6},
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(&hit - cases);
        relics->Reset();
        for (const RelicEffect effect : hit.owned) Gain(effect);
        health->Set(10);
        SetArmour(hit.armour);
        deaths = 0;
        // Raised as the enemies' event, so the player's subscription to it is tested too.
        Battle::Enemies::Enemy::OnEnemyAttack(hit.damage, nullptr, Source::ENEMY_ATTACK);
        EXPECT_EQ(statuses->EffectStrength(StatusEffectType::Bulwark), hit.armourLeft);
        EXPECT_EQ(health->Value(), hit.healthLeft);
        // The comparison turns into 1 or 0, so a fatal hit must report exactly one death.
        EXPECT_EQ(deaths, hit.healthLeft == 0);
    }
}

TEST_F(PlayerHealthTest, AReloadHealsAndShieldsFromEnemiesOnly) {
    Gain(NO_DAMAGE_ON_RELOAD);
    Gain(HEAL_ON_RELOAD);
    health->Set(50);
    DeckManager::onDeckShuffled(3);
    BattleController::OnReloadStarted();
    DeckManager::onDeckShuffled(3);
    player->Damage(20, nullptr, Source::ENEMY_ATTACK);
    player->Damage(1);
    // Healing adds 6 in all, the enemy's 20 is blocked, and the plain hit of 1 still counts: 50 +
    // 6 - 1.
    EXPECT_EQ(health->Value(), 55);
    player->EndRelicImmunity();
    player->Damage(20, nullptr, Source::ENEMY_ATTACK);
    EXPECT_EQ(health->Value(), 35);
}

TEST_F(PlayerHealthTest, ArmourThatAnOrbHasConsumedNoLongerCounts) {
    Gain(DAMAGE_RETURN);
    Gain(REDUCE_ORB_SELF_DAMAGE);
    float reported = 0, returned = 0;
    player->OnPlayerSelfDamageHealthLost.Add(&listener, [&](float lost) { reported += lost; });
    Battle::Enemies::Enemy::OnAllEnemiesDamaged.Add(&listener, [&](float damage) { returned += damage; });
    SetArmour(120);
    player->Damage(1);
    SetArmour(0);
    // The armour was 120 earlier but is 0 at the victory, so nothing may be queued.
    BattleController::OnVictory();
    EXPECT_TRUE(Profile()->QueuedClassUnlocks.empty());
    player->DealSelfDamage(9, true, Source::ORB_SELF);
    EXPECT_EQ(reported, 4);
    // Twice the 4 health reported as lost. Both listeners add up, so a repeated event would show.
    EXPECT_EQ(returned, 8);

    SetArmour(100);
    BattleController::OnVictory();
    // A second victory with enough armour must not queue the class again.
    BattleController::OnVictory();
    EXPECT_THAT(Profile()->QueuedClassUnlocks, ElementsAre(Class::Ravorare));
}

TEST_F(PlayerHealthTest, LosingTheLastHealthWithTheMaximumEndsTheRun) {
    SaveManager::Instance();
    ladder->SaveDedoruzurData();
    Preferences::SetInt(BossStreak::BOSS_STREAK_PREF_STRING, 3);
    health->Set(4);
    // Health equals the amount taken from the maximum, so it reaches zero without any hit. The
    // streak and ladder data stored above give the end of the run something to clear.
    player->AdjustMaxHealth(-4);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(player->Heal(10), 0);
    EXPECT_EQ(Preferences::GetInt(BossStreak::BOSS_STREAK_PREF_STRING), 0);
    EXPECT_FALSE(RunSaveData::Find<SaveObjectData>("DedoruzurManager"));
}

TEST_F(PlayerHealthTest, TheHealAfterBattleIsWhatItsRelicSays) {
    maxHealth->Set(60);
    health->Set(49.5f);
    // Only 10.5 health is missing, and the heal is the whole number below it.
    EXPECT_EQ(player->endOfBattleHealAmount(), 10);

    maxHealth->Set(100);
    ladder->currentDedoruzurLevel = 7;
    BuildDeck(Names(10, "Chert1"));
    Gain(ADDITIONAL_END_BATTLE_HEAL);
    EXPECT_EQ(Relics::RelicManager::GetDeckSizeHealValue(), 10);
    // At ladder level 7 the base heal is 15 percent of 100, and the relic adds 10 for a deck of
    // ten orbs.
    EXPECT_EQ(player->endOfBattleHealAmount(), 15 + 10);
}

}  // namespace
