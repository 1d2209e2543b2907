/*
 * Keeps one icon for each status type, with a dictionary as the record of what is on screen.
 * Updates arrive as absolute intensities and are compared with that dictionary to create, renumber
 * or destroy icons.
 */
#include "battle/statuses/StatusEffectIconManager.h"

#include "battle/enemies/Enemy.h"
#include "battle/statuses/StatusEffectData.h"
#include "battle/statuses/StatusEffectIcon.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"

namespace Battle::StatusEffects {

void StatusEffectIconManager::Describe(Fields<StatusEffectIconManager>& fields) {
    fields.Add("_statusEffectIconPrefab", &StatusEffectIconManager::_statusEffectIconPrefab);
}
REGISTER_TYPE(StatusEffectIconManager);

// Clears any children the object came with, so the row starts as empty as the dictionary.
void StatusEffectIconManager::OnCreated() { Object().DestroyChildren(); }

void StatusEffectIconManager::UpdateStatusEffects(const std::vector<StatusEffect>& effects) {
    if (const auto enemy = EffectData ? nullptr : GetInParents<Enemies::Enemy>()) {
        Log::Warning("Attempting to assign status effect to Enemy with no access to EffectData. Enemy: {}",
                     enemy->Object().Name());
        return;
    }
    // Types absent from the list keep their icons; removal takes an entry of 0 or less.
    for (const StatusEffect& effect : effects) UpdateStatusEffect(effect);
}

void StatusEffectIconManager::UpdateStatusEffect(StatusEffect effect) {
    const auto shown = _iconDictionary.find(effect.EffectType);
    if (shown == _iconDictionary.end()) {
        if (effect.Intensity != 0) CreateIcon(effect);
    } else if (effect.Intensity > 0) {
        shown->second->SetData(effect.Intensity);
    } else {
        shown->second->Object().Destroy();
        _iconDictionary.erase(shown);
    }
}

void StatusEffectIconManager::CreateIcon(StatusEffect effect) {
    const auto icon = Instantiate(_statusEffectIconPrefab, {.parent = Object()})->Get<StatusEffectIcon>();
    icon->SetData(EffectData->GetStatusEffectIcon(effect.EffectType), effect.Intensity, effect.EffectType);
    // A negative intensity passes the test for nonzero, but SetData then destroys the new icon.
    // Stopping here keeps it out of the dictionary.
    if (icon->Object().IsDestroyed()) return;
    // Stored before the event, because listeners may call AddComponentToUI, which looks the icon
    // up by type.
    _iconDictionary[effect.EffectType] = icon;
    OnStatusEffectCreated(icon);
}

Ref<SceneObject> StatusEffectIconManager::IconObject(StatusEffectType type) const {
    const auto shown = _iconDictionary.find(type);
    return shown == _iconDictionary.end() ? nullptr : Ref<SceneObject>(shown->second->Object());
}

}  // namespace Battle::StatusEffects
