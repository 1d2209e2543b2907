#pragma once

#include <map>

#include "battle/statuses/StatusEffect.h"
#include "platform/scene/Component.h"

namespace Battle::StatusEffects {

class StatusEffectData;
class StatusEffectIcon;

/// The row of status icons of the player or of an enemy.
class StatusEffectIconManager : public Component {
public:
    static void Describe(Fields<StatusEffectIconManager>& fields);

    void UpdateStatusEffects(const std::vector<StatusEffect>& effects);
    /// Makes, renumbers or removes the icon of one type.
    void UpdateStatusEffect(StatusEffect effect);

    template <class T>
    Ref<T> AddComponentToUI(StatusEffectType type) {
        return IconObject(type)->Add<T>();
    }

    Ref<StatusEffectData> EffectData;
    Event<Ref<StatusEffectIcon>> OnStatusEffectCreated;

private:
    void OnCreated() override;
    void CreateIcon(StatusEffect effect);
    Ref<SceneObject> IconObject(StatusEffectType type) const;

    Ref<SceneObject> _statusEffectIconPrefab;
    std::map<StatusEffectType, Ref<StatusEffectIcon>> _iconDictionary;
};

}  // namespace Battle::StatusEffects
