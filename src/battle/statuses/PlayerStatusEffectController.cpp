/*
 * Receives statuses for the player, through the static event or direct calls, and splits them into
 * two paths. Board statuses become changes to pegs and bombs at once and leave no record; the
 * others are summed in one list with a single record for each type. Changes to that list are
 * mirrored in the icon row, if there is one, and the relic manager is told whether a negative
 * status is present when statuses are stored or ticked. Init supplies the managers that the
 * handlers use, so it has to come before any status is applied.
 */
#include "battle/statuses/PlayerStatusEffectController.h"

#include "battle/flow/BattleController.h"
#include "battle/statuses/StatusEffectIcon.h"
#include "battle/statuses/StatusEffectIconManager.h"
#include "board/pegs/PegManager.h"
#include "board/pegs/PegShieldOverlay.h"
#include "platform/content/Fields.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "run/relics/RelicManager.h"

namespace Battle::StatusEffects {

using enum StatusEffectType;
using Relics::RelicEffect;

namespace {
constexpr int RELIC_CONFUSION = 4;
constexpr float NEW_BOMBS_PER_MISSING_BOMB = 0.5f;
}  // namespace

void PlayerStatusEffectController::Describe(Fields<PlayerStatusEffectController>& fields) {
    using Self = PlayerStatusEffectController;
    fields.Add("statusEffectFlash", &Self::statusEffectFlash)
        .Add("_statusEffectUI", &Self::_statusEffectUI)
        .Add("_negativeStatusEffects", &Self::_negativeStatusEffects);
}
REGISTER_TYPE(PlayerStatusEffectController);

void PlayerStatusEffectController::Init(Ref<Relics::RelicManager> relicManager, Ref<StatusEffectData> data,
                                        PegManager& pegManager) {
    _statusEffects.clear();
    _relicManager = relicManager;
    _pegManager = pegManager;
    // A row that is already set is kept; the children are searched only when there is none.
    if (!_statusEffectUI) _statusEffectUI = GetInChildren<StatusEffectIconManager>();
    if (_statusEffectUI) _statusEffectUI->EffectData = data;
}

void PlayerStatusEffectController::OnActivated() {
    using Self = PlayerStatusEffectController;
    Listen(OnStatusEffectsAdded, &Self::ApplyStatusEffects);
    Listen(BattleController::onRefreshPotionActivated, &Self::HandleBoardRefreshed);
    Listen(PegBehaviour::PegShieldOverlay::OnShieldPegDestroyed, &Self::HandleShieldPegDestroyed);
    // The subscription is made only if the row is known by the time of activation.
    if (_statusEffectUI) Listen(_statusEffectUI->OnStatusEffectCreated, &Self::HandleIconCreated);
}

void PlayerStatusEffectController::OnFirstRun() {
    if (_relicManager && _relicManager->AttemptUseRelic(RelicEffect::CONFUSION_RELIC)) {
        // Confusion is perishable, so with nothing added to it these 4 points last for four calls
        // of ResolveStatusEffects.
        ApplyStatusEffect({Confusion, RELIC_CONFUSION});
    }
}

void PlayerStatusEffectController::ApplyStatusEffects(const std::vector<StatusEffect>& effects) {
    for (const StatusEffect& effect : effects) ApplyStatusEffect(effect);
}

void PlayerStatusEffectController::ApplyStatusEffect(StatusEffect effect) {
    // Board statuses stop here, before the relic bonuses and the list.
    if (effect.EffectType == None || ApplyToBoard(effect)) return;

    const auto raiseWith = [&](RelicEffect relic) {
        // The intensity is tested first, so an effect of 0 or less does not try the relic. The
        // bonus is 1 for each application, not for each point: Strength 3 is stored as 4.
        if (effect.Intensity >= 1 && _relicManager->AttemptUseRelic(relic)) ++effect.Intensity;
    };
    if (effect.EffectType == Bulwark) raiseWith(RelicEffect::ARMOUR_PLUS_ONE);
    if (effect.EffectType == Strength) raiseWith(RelicEffect::STRENGTH_PLUS_ONE);
    Store(effect);
}

// Returns true when the board has taken the effect, which tells the caller not to store it.
bool PlayerStatusEffectController::ApplyToBoard(StatusEffect effect) {
    const int count = effect.Intensity;
    switch (effect.EffectType) {
        case Slimed: _pegManager->ApplyEnemySlimeToPegs(Peg::SlimeType::Slow, count); break;
        case Webbed: _pegManager->ApplyEnemySlimeToPegs(Peg::SlimeType::Web, count); break;
        case FlamePegs: _pegManager->ApplyEnemySlimeToPegs(Peg::SlimeType::FlameOverlay, count); break;
        case ShieldPegs: _pegManager->ApplyShieldToRegularPegs(count); break;
        case Rigged: RigBombs(count); break;
        default: return false;
    }
    return true;
}

// Existing bombs are rigged first, and the shortfall is made up with new ones at half the rate,
// rounded up. For a count of 5 with 2 bombs converted, 3 are missing, and 3 * 0.5 = 1.5 gives 2
// new bombs.
void PlayerStatusEffectController::RigBombs(int count) {
    const int missing = count - _pegManager->ConvertRegularBombsToRigged(count);
    if (missing < 1) return;
    _pegManager->ConvertPegsToBombs(Math::CeilToInt(static_cast<float>(missing) * NEW_BOMBS_PER_MISSING_BOMB), true);
}

void PlayerStatusEffectController::Store(StatusEffect effect) {
    const auto stored = std::ranges::find(_statusEffects, effect.EffectType, &StatusEffect::EffectType);
    if (stored == _statusEffects.end()) {
        _statusEffects.push_back(effect);
    } else {
        // A negative intensity lowers the sum. A record brought to 0 stays in the list, but
        // HasEffect needs more than 0 and treats it as absent.
        stored->Intensity += effect.Intensity;
    }
    RefreshIcons();
    UpdateRelicManagerOnStatus();
}

// A type that is not yet held takes the full path of ApplyStatusEffect, with its relic bonuses and
// board effects, so the stored value may exceed the one passed in.
void PlayerStatusEffectController::UpdateStatusEffect(StatusEffect effect) {
    const auto stored = std::ranges::find(_statusEffects, effect.EffectType, &StatusEffect::EffectType);
    if (stored == _statusEffects.end()) {
        ApplyStatusEffect(effect);
        return;
    }
    // Written before the erase, which invalidates the iterator. The icon is updated from the
    // parameter, so a 0 still reaches the row and removes the picture.
    stored->Intensity = effect.Intensity;
    if (effect.Intensity == 0) _statusEffects.erase(stored);
    if (_statusEffectUI) _statusEffectUI->UpdateStatusEffect(effect);
}

void PlayerStatusEffectController::ResolveStatusEffects() {
    for (StatusEffect& effect : _statusEffects) {
        if (StatusEffect::IsStatusEffectPerishable(effect.EffectType)) --effect.Intensity;
    }
    // The icons must be refreshed before the erase. The row looks only at the effects it is given,
    // so a status that has just fallen to 0 has to be in the list for its icon to go.
    RefreshIcons();
    std::erase_if(_statusEffects, [](const StatusEffect& effect) {
        return StatusEffect::IsStatusEffectPerishable(effect.EffectType) && effect.Intensity <= 0;
    });
    // Told after the erase, so the relics see the state that the tick leaves behind.
    UpdateRelicManagerOnStatus();
}

int PlayerStatusEffectController::EffectStrength(StatusEffectType type) const {
    const auto stored = std::ranges::find(_statusEffects, type, &StatusEffect::EffectType);
    return stored == _statusEffects.end() ? 0 : stored->Intensity;
}

bool PlayerStatusEffectController::HasNegativeStatusEffect() const {
    return std::ranges::any_of(_negativeStatusEffects, [this](StatusEffectType type) { return HasEffect(type); });
}

void PlayerStatusEffectController::ApplyStrengthBonus() {
    if (_relicManager->AttemptUseRelic(RelicEffect::START_WITH_STR)) ApplyStatusEffect({Strength, 1});
}

void PlayerStatusEffectController::UpdateRelicManagerOnStatus() {
    _relicManager->UpdateStatusDependentRelics(HasNegativeStatusEffect());
}

void PlayerStatusEffectController::RefreshIcons() {
    if (_statusEffectUI) _statusEffectUI->UpdateStatusEffects(_statusEffects);
}

void PlayerStatusEffectController::HandleBoardRefreshed() {
    // The two relics are tried independently, and both grants pass through ApplyStatusEffect. If
    // both give Strength and STRENGTH_PLUS_ONE applies each time, one refresh adds 2 + 2 = 4.
    if (_relicManager->AttemptUseRelic(RelicEffect::REFRESH_BUFF)) {
        ApplyStatusEffect({Random::Value() < 0.5f ? Strength : Finesse, 1});
    }
    if (_relicManager->AttemptUseRelic(RelicEffect::STRENGTH_ON_REFRESH)) ApplyStatusEffect({Strength, 1});
}

void PlayerStatusEffectController::HandleShieldPegDestroyed() {
    if (_relicManager->AttemptUseRelic(RelicEffect::ADD_BULWARK_WHEN_SHIELD_PEG_BROKEN)) {
        ApplyStatusEffect({Bulwark, Relics::RelicManager::BULWARK_AMOUNT_ON_SHIELD_DESTROY});
    }
}

void PlayerStatusEffectController::HandleIconCreated(Ref<StatusEffectIcon> icon) {
    if (icon->effectType != Bulwark) return;
    // This lookup by type works because the manager enters the icon in its dictionary before it
    // raises the event.
    const auto flash = _statusEffectUI->AddComponentToUI<FlashWithArmorHit>(Bulwark);
    flash->statusEffectFlash = statusEffectFlash;
    // Connects the two ways, so that later picture changes of the icon also reach the flash.
    icon->SetHitFlash(flash);
}

}  // namespace Battle::StatusEffects
