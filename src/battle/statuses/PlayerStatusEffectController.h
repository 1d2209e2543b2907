#pragma once

#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"

class Sprite;
namespace Relics {
class RelicManager;
}
namespace Battle {
class PegManager;
}  // namespace Battle

namespace Battle::StatusEffects {

class StatusEffectData;
class StatusEffectIcon;
class StatusEffectIconManager;

/// The player's statuses in one battle. Those that act on the board are passed on to it instead of being kept.
class PlayerStatusEffectController : public Component {
public:
    /// The one road by which enemies, pegs and orbs give the player statuses.
    static inline Event<const std::vector<StatusEffect>&> OnStatusEffectsAdded;

    static void Describe(Fields<PlayerStatusEffectController>& fields);

    void Init(Ref<Relics::RelicManager> relicManager, Ref<StatusEffectData> data, PegManager& pegManager);

    /// Adds to what the player has of that type.
    void ApplyStatusEffect(StatusEffect effect);
    void ApplyStatusEffects(const std::vector<StatusEffect>& effects);
    /// Sets the intensity instead of adding to it; 0 removes the status.
    void UpdateStatusEffect(StatusEffect effect);
    /// The end-of-turn tick.
    void ResolveStatusEffects();
    void ApplyStrengthBonus();
    void UpdateRelicManagerOnStatus();

    int EffectStrength(StatusEffectType type) const;
    bool HasEffect(StatusEffectType type) const { return EffectStrength(type) > 0; }
    bool HasNegativeStatusEffect() const;

    Ref<Sprite> statusEffectFlash;

private:
    void OnActivated() override;
    void OnFirstRun() override;

    bool ApplyToBoard(StatusEffect effect);
    void RigBombs(int count);
    void Store(StatusEffect effect);
    void RefreshIcons();
    void HandleBoardRefreshed();
    void HandleShieldPegDestroyed();
    void HandleIconCreated(Ref<StatusEffectIcon> icon);

    Ref<PegManager> _pegManager;
    Ref<Relics::RelicManager> _relicManager;
    Ref<StatusEffectIconManager> _statusEffectUI;
    std::vector<StatusEffect> _statusEffects;
    std::vector<StatusEffectType> _negativeStatusEffects{StatusEffectType::Blind, StatusEffectType::Confusion,
                                                         StatusEffectType::Stunned};
};

}  // namespace Battle::StatusEffects
