/*
 * Puts the player's health on screen: the bar and its text, the pulsing vignette, floating
 * numbers, camera shake, heal particles and sounds. The methods here read the health but don't
 * change it, so they can be called again without altering the battle. The vignette works in two
 * stages: UpdateVignetteTarget turns the health share into a pending target, and OnUpdate takes
 * that target up when the pulse reaches one of its ends. Damage numbers, block numbers and the
 * "Miss!" text all run through ShowFloatingText. References to the bar, text, vignette, prefab,
 * particles and sound source may be empty, and the effect is then skipped.
 */
#include "battle/statuses/PlayerStatusEffectController.h"
#include "frontend/settings/SettingsManager.h"
#include "hud/bars/FloatingText.h"
#include "hud/bars/UpdateSlider.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/text/Strings.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "run/data/FloatVariable.h"
#include "run/data/PlayerSfx.h"
#include "run/health/PlayerHealthController.h"
#include "run/health/ScreenShaker.h"
#include "run/ladder/DedoruzurManager.h"
#include "run/relics/RelicManager.h"

namespace Battle {
namespace {

/// The vignette shows below this share of health.
constexpr float VIGNETTE_ONSET = 0.9f;
// The ends of its pulse, where it can take new bounds without a jump.
constexpr float PULSE_TROUGH = 0.005f;
constexpr float PULSE_CREST = 0.995f;

}  // namespace

void PlayerHealthController::Describe(Fields<PlayerHealthController>& fields) {
    // State that changes during play, such as _reloadCount, _immuneFromReload and the current
    // vignette bounds, isn't listed here. The two heal methods at the end are registered by name
    // as well.
    fields.Add("_playerHealth", &PlayerHealthController::_playerHealth)
        .Add("_maxPlayerHealth", &PlayerHealthController::_maxPlayerHealth)
        .Add("_dedoruzurManager", &PlayerHealthController::_dedoruzurManager)
        .Add("_relicManager", &PlayerHealthController::_relicManager)
        .Add("_statusEffectController", &PlayerHealthController::_statusEffectController)
        .Add("_baseEndOfBattleHealPercent", &PlayerHealthController::_baseEndOfBattleHealPercent)
        .Add("GameOverObj", &PlayerHealthController::GameOverObj)
        .Add("_damageFloatingTextPrefab", &PlayerHealthController::_damageFloatingTextPrefab)
        .Add("_damageFloatingTextStartPos", &PlayerHealthController::_damageFloatingTextStartPos)
        .Add("_floatingTextOffset", &PlayerHealthController::_floatingTextOffset)
        .Add("_playerCanvas", &PlayerHealthController::_playerCanvas)
        .Add("_healthText", &PlayerHealthController::_healthText)
        .Add("_barScript", &PlayerHealthController::_barScript)
        .Add("_sfxSource", &PlayerHealthController::_sfxSource)
        .Add("_playerSfx", &PlayerHealthController::_playerSfx)
        .Add("_damageColor", &PlayerHealthController::_damageColor)
        .Add("_neutralColor", &PlayerHealthController::_neutralColor)
        .Add("_healColor", &PlayerHealthController::_healColor)
        .Add("HealParticleAnim", &PlayerHealthController::HealParticleAnim)
        .Add("HealAnimThreshold", &PlayerHealthController::HealAnimThreshold)
        .Add("screenShakeDurationMin", &PlayerHealthController::screenShakeDurationMin)
        .Add("screenShakeDurationMax", &PlayerHealthController::screenShakeDurationMax)
        .Add("screenShakeIntensityBase", &PlayerHealthController::screenShakeIntensityBase)
        .Add("screenShakeIntensityMax", &PlayerHealthController::screenShakeIntensityMax)
        .Add("screenShakeIntensityReference", &PlayerHealthController::screenShakeIntensityReference)
        .Add("_vignette", &PlayerHealthController::_vignette)
        .Add("_vignetteMinOffset", &PlayerHealthController::_vignetteMinOffset)
        .Add("_vignettePulseSpeed", &PlayerHealthController::_vignettePulseSpeed)
        .Add("_maxVignetteIntensity", &PlayerHealthController::_maxVignetteIntensity)
        .Method("HealToFull", &PlayerHealthController::HealToFull)
        .Method("HealEndOfBattleAmount", &PlayerHealthController::HealEndOfBattleAmount);
}
REGISTER_TYPE(PlayerHealthController);

void PlayerHealthController::OnUpdate() {
    if (!_vignette) return;
    // Shifts the sine from -1..1 to 0..1. At the default speed of 0.25 a full cycle takes 2π /
    // 0.25, about 25 units of RealNow.
    const float pulse = (static_cast<float>(std::sin(Time::RealNow() * _vignettePulseSpeed)) + 1) * 0.5f;
    // Near the trough the mix below is almost wholly the minimum, so a new upper bound hardly
    // shows. The window is about 1.1 time units wide at the default speed; a higher speed narrows
    // it, and a frame that steps over it leaves the old bound for another cycle.
    if (pulse < PULSE_TROUGH) {
        _currentVignetteTarget = _nextVignetteTarget;
    } else if (pulse > PULSE_CREST) {
        // Near the crest the minimum has almost no weight, so it is the lower bound's turn to
        // move. It stays _vignetteMinOffset below the target but not under 0: a target of 0.21
        // gives 0.11, one of 0.05 gives 0.
        _currentVignetteMin = std::max(_nextVignetteTarget - _vignetteMinOffset, 0.0f);
    }
    const auto settings = SettingsManager::Instance;
    // Without a settings object the vignette shows at full strength.
    const float strength = settings ? SettingsManager::VignetteLevelToIntensity(settings->VignetteIntensity) : 1;
    _vignette->intensity = strength * Math::Mix(_currentVignetteMin, _currentVignetteTarget, pulse);
}

void PlayerHealthController::UpdateVignetteTarget() {
    // At 40% health this is 0.42 * (0.9 - 0.4) = 0.21. From 90% health upwards the clamp gives 0,
    // and at no health it is 0.378, a little under the set maximum. Only the pending value is
    // written, so the picture changes when OnUpdate next reaches an end of the pulse.
    _nextVignetteTarget = _maxVignetteIntensity * Math::Clamp01(VIGNETTE_ONSET - playerHealthPercent());
}

void PlayerHealthController::UpdateHealthBar() {
    // Health at or below zero is sent as an empty bar, so the slider gets no negative share.
    if (_barScript) _barScript->UpdateSize(CurrentHealth() > 0 ? playerHealthPercent() : 0);
    UpdateHealthText();
}

/// Health follows its maximum a moment later.
Routine PlayerHealthController::UpdateHealthBarAtEndOfFrame() {
    // Drawing at once could pair the old health with the new maximum, such as 100/120 while the
    // health is still to be raised.
    co_await EndOfFrame();
    UpdateHealthBar();
}

void PlayerHealthController::UpdateHealthText() const {
    // Fractions stay visible here: a health of 72.5 reads "72.5", whereas ShowAmount would cut it
    // to 72.
    if (_healthText) _healthText->SetText(fmt::format("{}/{}", CurrentHealth(), MaxHealth()));
}

void PlayerHealthController::ShowSelfDamagePreview(float selfDamage) const {
    // The last argument marks a deadly cost. Equality counts, so a cost of 10 at 10 health is
    // deadly.
    if (_barScript) _barScript->ShowSelfDamagePreview(selfDamage, MaxHealth(), selfDamage >= CurrentHealth());
}

void PlayerHealthController::HideSelfDamagePreview() const {
    if (_barScript) _barScript->HideSelfDamagePreview();
}

void PlayerHealthController::ShowFloatingText(const std::string& text, Color color) const {
    if (!_damageFloatingTextPrefab) return;
    // A prefab needs the canvas and the start position set along with it, as both are used here.
    const auto floating = Instantiate(_damageFloatingTextPrefab, {.parent = _playerCanvas->Object(),
                                                                  .position = _damageFloatingTextStartPos->Position()});
    const float offset = _floatingTextOffset;
    // Only the sideways part is random. With an offset of 5 the text lands between -5 and 5 in x,
    // and always -5 in y and +5 in z from the start position.
    const Vec3 scatter{Random::Looks().Range(-offset, offset), -offset, offset};
    floating->Object().SetLocalPosition(floating->Object().LocalPosition() + scatter);
    floating->SetColor(color);
    floating->Activate(text, true);
}

void PlayerHealthController::ShowAmount(float amount, Color color) const {
    // The fraction is dropped, not rounded: 7.9 shows as 7.
    ShowFloatingText(std::to_string(Math::TruncateToInt(amount)), color);
}

void PlayerHealthController::ShowBlocked(float amount) const {
    // Nothing blocked means that the hit missed. The test is for exactly zero, so a blocked 0.4
    // shows as "0".
    if (amount == 0) {
        ShowFloatingText(Strings::Translate("Miss!"), _neutralColor);
    } else {
        ShowAmount(amount, _neutralColor);
    }
}

void PlayerHealthController::ShowDamage(float damage) const {
    // The number and the animation come before the camera checks, so they appear even when there
    // is no camera or shaking is blocked.
    ShowAmount(damage, _damageColor);
    if (const auto animator = GetInChildren<Animator>()) animator->Trigger("damaged");
    const auto camera = Camera::Main();
    if (!camera) return;
    // The shaker is asked only whether shaking is blocked. A camera without one still shakes,
    // because the profile below is built from this component's own values.
    if (const auto shaker = camera->Get<ScreenShaker>(); shaker && shaker->blocked) return;
    const ShakeProfile profile{screenShakeDurationMin, screenShakeDurationMax, screenShakeIntensityBase,
                               screenShakeIntensityMax, screenShakeIntensityReference};
    profile.Shake(camera->Object(), damage);
}

void PlayerHealthController::ShowHealEffect(float amount) const {
    // The threshold itself doesn't count: at the default of 2, a heal of exactly 2 shows no
    // particles.
    if (HealParticleAnim && amount > HealAnimThreshold) HealParticleAnim->SetActive(true);
}

void PlayerHealthController::Play(Ref<AudioClip> clip) const {
    if (_sfxSource) _sfxSource->PlayOneShot(clip);
}

}  // namespace Battle
