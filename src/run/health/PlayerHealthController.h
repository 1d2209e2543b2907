#pragma once

#include "platform/scene/Component.h"
#include "run/saving/SaveObjectData.h"

class AudioClip;
class AudioSource;
class Canvas;
class FloatVariable;
class FloatingText;
class PlayerSfx;
class Text;
class UpdateSlider;
class Vignette;
namespace Dedoruzur {
class DedoruzurManager;
}
namespace Relics {
class RelicManager;
}

namespace Battle {
namespace Enemies {
class Enemy;
}
namespace StatusEffects {
class PlayerStatusEffectController;
}

/// The player's health in a battle: every hit, heal and death passes through here.
class PlayerHealthController : public Component {
public:
    enum class DamageSource { UNSPECIFIED = 0, ORB_SELF = 1, OTHER_SELF = 2, ENEMY_ATTACK = 3 };
    using PlayerHealthEvent = Event<float>;

    /// The player's health as it is saved.
    class PlayerStatsSaveData : public RunSaveData {
    public:
        static constexpr const char* KEY = "PlayerHealthController";

        explicit PlayerStatsSaveData(float health = 0, float maxHealth = 0)
            : PlayerHealth(health), PlayerMaxHealth(maxHealth) {}

        static void Describe(Fields<PlayerStatsSaveData>& fields);
        std::string Name() const override { return KEY; }
        /// Sets the maximum and then the health. A value that is no number, or beyond what a living player can have,
        /// is left as it is.
        void ApplyTo(FloatVariable& health, FloatVariable& maxHealth) const;

        float PlayerHealth;
        float PlayerMaxHealth;
    };

    /// Requests, for whoever has no handle to the component.
    static inline PlayerHealthEvent OnExternalDamageRequested;
    static inline PlayerHealthEvent OnExternalHealRequested;
    static inline PlayerHealthEvent OnPlayerHealed;
    /// Armour took a whole hit.
    static inline PlayerHealthEvent OnArmourHit;
    static inline Event<> OnHealthDepleted;

    static void Describe(Fields<PlayerHealthController>& fields);

    float CurrentHealth() const;
    float MaxHealth() const;
    float playerHealthPercent() const { return CurrentHealth() / MaxHealth(); }
    float endOfBattleHealPercent() const;
    int endOfBattleHealAmount() const;

    void Damage(float damage, Ref<Enemies::Enemy> enemy = {}, DamageSource source = DamageSource::UNSPECIFIED);
    void DealSelfDamage(float damage, bool blockable = true, DamageSource source = DamageSource::UNSPECIFIED);
    /// Passes armour and relics by.
    void DealUnblockableDamage(float damage, bool displayFloatingDamageText = true, bool instakill = false);
    /// Gives the amount healed.
    float Heal(float amount);
    void HealToFull() { Heal(MaxHealth() - CurrentHealth()); }
    void HealEndOfBattleAmount() { Heal(static_cast<float>(endOfBattleHealAmount())); }
    /// Changes the maximum and the health together.
    void AdjustMaxHealth(float amount);
    void EndRelicImmunity() { _immuneFromReload = false; }
    void ShowSelfDamagePreview(float selfDamage) const;
    void HideSelfDamagePreview() const;

    PlayerHealthEvent OnPlayerSelfDamageHealthLost;
    /// The last hit and the one before it, with what armour took of them.
    float LastSourceOfDamage = 0;
    float NextToLastSourceOfDamage = 0;

    Ref<SceneObject> GameOverObj;
    Ref<SceneObject> HealParticleAnim;
    float HealAnimThreshold = 2;
    float screenShakeDurationMin = 0.7f;
    float screenShakeDurationMax = 1.1f;
    float screenShakeIntensityBase = 1;
    float screenShakeIntensityMax = 2.5f;
    float screenShakeIntensityReference = 50;

private:
    /// How a hit divides between armour and health.
    struct Hit {
        float absorbed = 0;
        float healthDamage = 0;
    };

    void OnActivated() override;
    void OnUpdate() override;
    void ListenToBattle();
    void HealOnReload();
    void HandlePegActivated();
    void CheckArmourAchievement() const;

    /// The armour is the strength of the player's Bulwark status, and is kept nowhere else.
    float Armour() const;
    bool IsImmuneTo(DamageSource source) const;
    Hit Mitigate(float damage) const;
    void SpendArmour(float absorbed, Ref<Enemies::Enemy> enemy, DamageSource source);
    void ReturnDamage(float damage) const;
    void RememberHit(float total);
    void CheckForDeathAndUpdateBar();
    void Die();

    void UpdateHealthBar();
    Routine UpdateHealthBarAtEndOfFrame();
    void UpdateHealthText() const;
    void UpdateVignetteTarget();
    void ShowFloatingText(const std::string& text, Color color) const;
    void ShowAmount(float amount, Color color) const;
    void ShowDamage(float damage) const;
    void ShowBlocked(float amount) const;
    void ShowHealEffect(float amount) const;
    void Play(Ref<AudioClip> clip) const;

    Ref<FloatVariable> _playerHealth;
    Ref<FloatVariable> _maxPlayerHealth;
    Ref<Dedoruzur::DedoruzurManager> _dedoruzurManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<StatusEffects::PlayerStatusEffectController> _statusEffectController;
    float _baseEndOfBattleHealPercent = 0.2f;
    bool _immuneFromReload = false;
    int _reloadCount = 0;

    Ref<FloatingText> _damageFloatingTextPrefab;
    Ref<SceneObject> _damageFloatingTextStartPos;
    float _floatingTextOffset = 5;
    Ref<Canvas> _playerCanvas;
    Ref<Text> _healthText;
    Ref<UpdateSlider> _barScript;
    Ref<AudioSource> _sfxSource;
    Ref<PlayerSfx> _playerSfx;
    Color _damageColor{1, 0, 0, 1};
    Color _neutralColor{1, 1, 1, 1};
    Color _healColor{0, 1, 0, 1};

    Ref<Vignette> _vignette;
    float _vignetteMinOffset = 0.1f;
    float _vignettePulseSpeed = 0.25f;
    float _maxVignetteIntensity = 0.42f;
    float _currentVignetteMin = 0;
    float _currentVignetteTarget = 0;
    float _nextVignetteTarget = 0;
};

}  // namespace Battle
