/*
 * Describes the group to content and folds the enabled groups from an object up to its root into
 * one effect, where alphas multiply and a single false flag wins.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/content/Fields.h"

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha)
        .Add("interactable", &CanvasGroup::interactable)
        .Add("catchesPointer", &CanvasGroup::catchesPointer)
        .Method("SetInteractable", &CanvasGroup::SetInteractable);
}
REGISTER_TYPE(CanvasGroup);

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        const auto group = holder->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        // Clamped one by one, so groups of 0.5 and 2 give 0.5, not 1.
        effect.alpha *= Math::Clamp01(group->alpha);
        effect.interactable &= group->interactable;
        effect.catchesPointer &= group->catchesPointer;
    }
    return effect;
}
