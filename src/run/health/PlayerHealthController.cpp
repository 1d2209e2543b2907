/*
 * Applies damage and healing to the player and decides when the run is lost. Enemy attacks and
 * blockable damage pass through immunity, armour and relics in Damage; unblockable damage goes
 * straight to the health. Both record the hit and end in the check that updates the bar or calls
 * Die. Health and its maximum live in shared variables that outlast this component, and armour is
 * read from the Bulwark status. Asking for a relic can spend it, so the order of the tests is part
 * of the rules.
 */
#include "run/health/PlayerHealthController.h"

#include "battle/enemies/Enemy.h"
#include "battle/flow/BattleController.h"
#include "battle/statuses/PlayerStatusEffectController.h"
#include "board/pegs/Peg.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "run/achievements/AchievementManager.h"
#include "run/data/FloatVariable.h"
#include "run/data/PlayerSfx.h"
#include "run/deck/DeckManager.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"
#include "run/saving/PersistentPlayerData.h"
#include "run/saving/SaveManager.h"
#include "run/startup/BossStreak.h"

namespace Battle {

using Enemies::Enemy;
using Relics::RelicEffect;
using Relics::RelicManager;
using StatusEffects::StatusEffectType;

namespace {

constexpr float ARMOUR_FOR_ACHIEVEMENT = 100;
constexpr float HEAL_ON_PEG_HITS_AMOUNT = 1;
constexpr float LOST_HEALTH_REDUCTION = 1;
constexpr float REDUCED_SELF_DAMAGE_SHARE = 0.5f;
/// Far beyond what any run reaches: a saved health above it was written by no game.
constexpr float MOST_SAVED_HEALTH = 9999;

}  // namespace

void PlayerHealthController::PlayerStatsSaveData::Describe(Fields<PlayerStatsSaveData>& fields) {
    fields.Base<SaveObjectData>()
        .Add("_playerHealth", &PlayerStatsSaveData::PlayerHealth)
        .Add("_playerMaxHealth", &PlayerStatsSaveData::PlayerMaxHealth);
}
REGISTER_TYPE(PlayerHealthController::PlayerStatsSaveData);

// Each value is judged by itself: a saved maximum of 120 with a health of -5 sets the maximum and
// leaves the health as it was.
void PlayerHealthController::PlayerStatsSaveData::ApplyTo(FloatVariable& health, FloatVariable& maxHealth) const {
    // A run is saved only while the player lives.
    const auto isSane = [](float value) { return std::isfinite(value) && value > 0 && value <= MOST_SAVED_HEALTH; };
    if (isSane(PlayerMaxHealth)) maxHealth.Set(PlayerMaxHealth);
    if (isSane(PlayerHealth)) health.Set(PlayerHealth);
}

void PlayerHealthController::OnActivated() {
    if (!_playerCanvas) _playerCanvas = GetInChildren<Canvas>();
    if (const auto camera = Camera::Main(); camera && !_vignette) _vignette = camera->Get<Vignette>();
    if (!_statusEffectController) _statusEffectController = Get<StatusEffects::PlayerStatusEffectController>();
    // Both at 0 means the variables were not yet filled. A dead player still has a maximum above 0
    // and is not revived here.
    if (CurrentHealth() == 0 && MaxHealth() == 0) {
        _maxPlayerHealth->Reset();
        _playerHealth->Reset();
    }
    if (CurrentHealth() < MaxHealth()) CheckForDeathAndUpdateBar();
    ListenToBattle();
    UpdateHealthText();
}

void PlayerHealthController::ListenToBattle() {
    // Passes the amount alone, so Damage falls back on its default enemy and source.
    Listen(OnExternalDamageRequested, [this](float amount) { Damage(amount); });
    Listen(OnExternalHealRequested, &PlayerHealthController::Heal);
    Listen(Enemy::OnEnemyAttack, &PlayerHealthController::Damage);
    Listen(DeckManager::onDeckShuffled, &PlayerHealthController::HealOnReload);
    Listen(Peg::OnPegActivated, &PlayerHealthController::HandlePegActivated);
    Listen(BattleController::OnVictory, &PlayerHealthController::CheckArmourAchievement);
    Listen(BattleController::OnReloadStarted, [this] {
        // Only looks whether the relic is active. It is used in IsImmuneTo, when an enemy attack
        // arrives.
        if (_relicManager->RelicEffectActive(RelicEffect::NO_DAMAGE_ON_RELOAD)) _immuneFromReload = true;
    });
    Listen(BattleController::onRefreshPotionActivated, [this] {
        if (_relicManager->AttemptUseRelic(RelicEffect::HEAL_ON_REFRESH_POTION))
            Heal(RelicManager::REFRESH_POTION_HEAL_AMOUNT);
    });
    Listen(_playerHealth->onValueChanged, [this] { _relicManager->UpdateHealthDependentRelics(); });
    // Waits for the end of the frame because AdjustMaxHealth changes the maximum first and the
    // health after it; drawn at once, the bar would show the new maximum with the old health.
    Listen(_maxPlayerHealth->onValueChanged, [this] { Run(UpdateHealthBarAtEndOfFrame()); });
}

void PlayerHealthController::HealOnReload() {
    const bool isReload = _reloadCount++ > 0;  // the first shuffle only opens the battle
    if (isReload && _relicManager->AttemptUseRelic(RelicEffect::HEAL_ON_RELOAD))
        Heal(RelicManager::HEAL_ON_RELOAD_AMOUNT);
}

void PlayerHealthController::HandlePegActivated() {
    // Healing comes first, so with both relics the point gained already counts when the self
    // damage lands.
    if (_relicManager->AttemptUseRelic(RelicEffect::HEAL_ON_PEG_HITS)) Heal(HEAL_ON_PEG_HITS_AMOUNT);
    if (_relicManager->AttemptUseRelic(RelicEffect::DOUBLE_DAMAGE_HURT_ON_PEG))
        DealSelfDamage(RelicManager::SKULL_WAND_SELF_DMG);
}

void PlayerHealthController::CheckArmourAchievement() const {
    using namespace Nubbin::Achievements;
    // The class is queued only when the grant succeeds, and below 100 armour no grant is tried.
    if (Armour() >= ARMOUR_FOR_ACHIEVEMENT &&
        AchievementManager::Grant(AchievementId::SHIELD_AMOUNT_AT_END_OF_BATTLE)) {
        Saving::PersistentPlayerData::Instance()->QueuedClassUnlocks.push_back(Nubbin::ClassSystem::Class::Ravorare);
    }
}

float PlayerHealthController::CurrentHealth() const { return _playerHealth->Value(); }

float PlayerHealthController::MaxHealth() const { return _maxPlayerHealth->Value(); }

// Without a status controller the armour is 0. Nothing is then absorbed, so SpendArmour, which
// uses the controller untested, is not reached.
float PlayerHealthController::Armour() const {
    return _statusEffectController
               ? static_cast<float>(_statusEffectController->EffectStrength(StatusEffectType::Bulwark))
               : 0;
}

float PlayerHealthController::endOfBattleHealPercent() const {
    const float share = _dedoruzurManager->GetModifiedPostBattleHeal(_baseEndOfBattleHealPercent);
    if (!_relicManager->RelicEffectActive(RelicEffect::ADDITIONAL_END_BATTLE_HEAL)) return share;
    // The bonus grows with the complete deck: with a share of 0.2, ten orbs and a bonus of, say,
    // 0.01 each, the result is 0.3.
    return share + RelicManager::ADDITIONAL_END_BATTLE_HEAL_PER_ORB * static_cast<float>(DeckManager::DeckSize());
}

// Limited to the health that is missing: at 90 of 100 with a share of 0.25 it is 10, not 25.
int PlayerHealthController::endOfBattleHealAmount() const {
    return std::min(Math::RoundToInt(MaxHealth() - CurrentHealth()),
                    Math::RoundToInt(MaxHealth() * endOfBattleHealPercent()));
}

// An immune player takes a hit of 0, which still runs to the end: it is remembered as 0 and shown
// and heard as a dodge. Armour and health can both be hit at once, and then the armour break sound
// replaces the normal one.
void PlayerHealthController::Damage(float damage, Ref<Enemy> enemy, DamageSource source) {
    const Hit hit = Mitigate(IsImmuneTo(source) ? 0 : damage);
    const bool armourWasHit = hit.absorbed > 0;
    const bool healthWasHit = hit.healthDamage > 0;
    if (armourWasHit) SpendArmour(hit.absorbed, enemy, source);
    if (healthWasHit) {
        _playerHealth->Subtract(std::trunc(hit.healthDamage));
        // Comes after the health is reduced, since ReturnDamage answers only if the player
        // survived the hit.
        ReturnDamage(hit.healthDamage);
        ShowDamage(hit.healthDamage);
    }
    // Recorded before the check for death, so listeners to OnHealthDepleted find this hit as the
    // last one.
    RememberHit(hit.healthDamage + hit.absorbed);

    if (healthWasHit) {
        Play(armourWasHit ? _playerSfx->ArmourBreakSfx : _playerSfx->PlayerHitSfx);
        CheckForDeathAndUpdateBar();
    } else if (armourWasHit) {
        Play(_playerSfx->ArmourBlockSfx);
        OnArmourHit(hit.absorbed);
    } else {
        ShowBlocked(hit.healthDamage);
        Play(_playerSfx->PlayerDodgeSfx);
    }
}

bool PlayerHealthController::IsImmuneTo(DamageSource source) const {
    if (_relicManager->AttemptUseRelic(RelicEffect::IMMORTAL)) return true;
    // The reload relic is tried last, so other kinds of damage do not use it up.
    return source == DamageSource::ENEMY_ATTACK && _immuneFromReload &&
           _relicManager->AttemptUseRelic(RelicEffect::NO_DAMAGE_ON_RELOAD);
}

/// Each relic is asked only when it would matter, since asking spends it.
PlayerHealthController::Hit PlayerHealthController::Mitigate(float damage) const {
    // With 10 damage, 4 armour and 5 health, the armour absorbs 4 and leaves 6; REDUCE_LOST_HEALTH
    // makes that 5. This would be lethal, so PREVENT_LETHAL_DAMAGE may cancel the hit.
    const float absorbed = Armour() > 0 ? std::min(damage, Armour()) : 0;
    damage -= absorbed;
    if (damage > 0 && _relicManager->AttemptUseRelic(RelicEffect::REDUCE_LOST_HEALTH)) damage -= LOST_HEALTH_REDUCTION;
    if (damage > 0 && _relicManager->AttemptUseRelic(RelicEffect::PREVENT_FIRST_DAMAGE)) damage = 0;
    // The empty hit also drops the absorbed part, so a prevented death costs no armour.
    if (damage >= CurrentHealth() && _relicManager->AttemptUseRelic(RelicEffect::PREVENT_LETHAL_DAMAGE)) return {};
    return {absorbed, damage};
}

void PlayerHealthController::SpendArmour(float absorbed, Ref<Enemy> enemy, DamageSource source) {
    const float left = Armour() - absorbed;
    _statusEffectController->UpdateStatusEffect({StatusEffectType::Bulwark, Math::RoundToInt(left)});
    // The counter strikes with the armour that is left, not with what was absorbed: 10 armour
    // against a hit of 4 deals 6. Armour that is used up gives no counter.
    if (left > 0 && enemy && source == DamageSource::ENEMY_ATTACK &&
        _relicManager->AttemptUseRelic(RelicEffect::BULWARK_COUNTER)) {
        enemy->Damage(left, /*screenshake=*/false);
    }
    ShowBlocked(absorbed);
}

void PlayerHealthController::ReturnDamage(float damage) const {
    if (CurrentHealth() > 0 && _relicManager->AttemptUseRelic(RelicEffect::DAMAGE_RETURN)) {
        Enemy::OnAllEnemiesDamaged(RelicManager::DAMAGE_RETURN_MODIFIER * damage);
    }
}

void PlayerHealthController::RememberHit(float total) {
    // If the last hit was 5 and this one is 7, the last becomes 7 and the one before it 5.
    NextToLastSourceOfDamage = std::exchange(LastSourceOfDamage, total);
}

void PlayerHealthController::DealSelfDamage(float damage, bool blockable, DamageSource source) {
    if (source == DamageSource::ORB_SELF && _relicManager->AttemptUseRelic(RelicEffect::REDUCE_ORB_SELF_DAMAGE)) {
        // Rounded down, so 5 becomes 2 and 1 becomes 0.
        damage = std::floor(damage * REDUCED_SELF_DAMAGE_SHARE);
    }
    if (blockable) {
        // Worked out before the call, because Damage spends the armour: 5 damage against 3 armour
        // gives 2, but afterwards the armour would read 0.
        const float pastArmour = damage - Armour();
        Damage(damage);
        if (pastArmour > 0) OnPlayerSelfDamageHealthLost(pastArmour);
    } else if (!_relicManager->AttemptUseRelic(RelicEffect::IMMORTAL)) {
        DealUnblockableDamage(damage);
        OnPlayerSelfDamageHealthLost(damage);
    }
}

// Skips armour and the relics that soften a hit. An instakill gives no damage back, and without
// the floating text the hurt sound is left out too, but the hit is remembered either way.
void PlayerHealthController::DealUnblockableDamage(float damage, bool displayFloatingDamageText, bool instakill) {
    if (damage > 0) {
        _playerHealth->Subtract(damage);
        if (!instakill) ReturnDamage(damage);
        if (displayFloatingDamageText) {
            ShowDamage(damage);
            Play(_playerSfx->PlayerHitSfx);
        }
        RememberHit(damage);
    } else {
        ShowBlocked(damage);
        Play(_playerSfx->PlayerDodgeSfx);
    }
    CheckForDeathAndUpdateBar();
}

// Returns what was really healed: 10 at 95 of 100 gives 5. At full health or for a dead player it
// returns 0, with no event or effect. Listeners to OnPlayerHealed are told before the health
// rises.
float PlayerHealthController::Heal(float amount) {
    const float healed = std::min(amount, MaxHealth() - CurrentHealth());
    if (CurrentHealth() <= 0 || healed <= 0) return 0;
    OnPlayerHealed(healed);
    ShowHealEffect(amount);
    ShowAmount(healed, _healColor);
    _playerHealth->Add(healed);
    UpdateVignetteTarget();
    UpdateHealthBar();
    return healed;
}

// Health moves by the same amount as the maximum, so a gain also heals. A loss can bring the
// health to 0, hence the check for death; on a gain the listener on the maximum refreshes the bar.
void PlayerHealthController::AdjustMaxHealth(float amount) {
    amount = _relicManager->BoostMaxHealthGain(amount);
    _maxPlayerHealth->Add(amount);
    _playerHealth->Add(amount);
    ShowHealEffect(amount);
    if (amount < 0) CheckForDeathAndUpdateBar();
}

void PlayerHealthController::CheckForDeathAndUpdateBar() {
    UpdateHealthBar();
    if (CurrentHealth() <= 0) {
        Die();
    } else if (CurrentHealth() < MaxHealth()) {
        UpdateVignetteTarget();
    }
}

// The streak is ended and the deletion of the save requested before OnHealthDepleted, so its
// listeners run after both. The game over object and the animator are optional.
void PlayerHealthController::Die() {
    if (GameOverObj) GameOverObj->SetActive(true);
    BossStreak::EndRun();
    if (const auto animator = GetInChildren<Animator>()) animator->SetBool("dead", true);
    SaveManager::RequestDelete();
    OnHealthDepleted();
}

}  // namespace Battle
