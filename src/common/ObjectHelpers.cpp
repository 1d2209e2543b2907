/*
 * Small components that each do one job on a scene object: destroy it, switch it on or off,
 * disable its button or play a sound. Some act by themselves from a lifecycle hook such as
 * `OnCreated`, `OnFirstRun` or `OnActivated`. The others wait to be called, and `Describe`
 * registers their methods by name so that a button or an animation can reach them. Apart from the
 * click count kept in `Preferences`, they hold no state that outlives the scene.
 */
#include "common/ObjectHelpers.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Host.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"

void DestroyObjectsWithTag::Describe(Fields<DestroyObjectsWithTag>& fields) {
    fields.Add("tagToDestroy", &DestroyObjectsWithTag::tagToDestroy);
}
REGISTER_TYPE(DestroyObjectsWithTag);

void DestroyObjectsWithTag::OnFirstRun() {
    if (tagToDestroy.empty()) return;  // it would match every object without a tag
    for (const auto& object : Scenes::FindAllWithTag(tagToDestroy)) object->Destroy();
}

void DestroySceneObject::Describe(Fields<DestroySceneObject>& fields) {
    fields.Method("DestroyThisObject", &DestroySceneObject::DestroyThisObject);
}
REGISTER_TYPE(DestroySceneObject);

void EnableSceneObject::Describe(Fields<EnableSceneObject>& fields) {
    fields.Add("toEnable", &EnableSceneObject::toEnable).Method("Enable", &EnableSceneObject::Enable);
}
REGISTER_TYPE(EnableSceneObject);

void PlayerPrefObjectHide::Describe(Fields<PlayerPrefObjectHide>& fields) {
    fields.Add("playerPrefKey", &PlayerPrefObjectHide::playerPrefKey)
        .Add("threshold", &PlayerPrefObjectHide::threshold)
        .Method("IncrementCount", &PlayerPrefObjectHide::IncrementCount);
}
REGISTER_TYPE(PlayerPrefObjectHide);

// Saves the new count before checking it, so the click that passes the threshold hides the object
// at once. Components with the same key share one count.
void PlayerPrefObjectHide::IncrementCount() {
    Preferences::SetInt(playerPrefKey, Preferences::GetInt(playerPrefKey) + 1);
    HideIfWornOut();
}

// The comparison is strict: a threshold of 0 hides the object on the first click, and 3 hides it
// on the fourth. `OnFirstRun` checks too, so a worn-out button stays hidden in later launches.
void PlayerPrefObjectHide::HideIfWornOut() {
    if (Preferences::GetInt(playerPrefKey) > threshold) Object().SetActive(false);
}

namespace NubbinUtils {

void DisableSceneObject::Describe(Fields<DisableSceneObject>& fields) {
    fields.Method("Disable", &DisableSceneObject::Disable).Method("DisableParent", &DisableSceneObject::DisableParent);
}
REGISTER_TYPE(DisableSceneObject);

void DestroyObjectIfDuplicateBehaviorExists::Describe(Fields<DestroyObjectIfDuplicateBehaviorExists>& fields) {
    fields.Add("TargetType", &DestroyObjectIfDuplicateBehaviorExists::TargetType);
}
REGISTER_TYPE(DestroyObjectIfDuplicateBehaviorExists);

void DestroyObjectIfDuplicateBehaviorExists::OnCreated() {
    const auto isDuplicate = [this](Ref<Component> other) {
        // `TargetType` serves only as a sample of the class, so it must be set. Components on this
        // same object don't count; otherwise a target on this object would make it destroy itself.
        return other->Type() == TargetType->Type() && &other->Object() != &Object();
    };
    if (std::ranges::none_of(Scenes::FindAll<Component>(), isDuplicate)) return;
    if (Application::IS_DEBUG_BUILD) Log::Info("Destroying {}, duplicate found...", Object().Name());
    Object().Destroy();
}

REGISTER_TYPE(DisableButtonOnMobile);

void DisableButtonOnMobile::OnFirstRun() {
    // Only the `Button` component is disabled; the object itself stays active. A `Button` must sit
    // on the same object.
    if (Host::IsMobile()) Get<Button>()->SetEnabled(false);
}

void PlayAudioClipOnEnable::Describe(Fields<PlayAudioClipOnEnable>& fields) {
    fields.Add("audioClip", &PlayAudioClipOnEnable::audioClip);
}
REGISTER_TYPE(PlayAudioClipOnEnable);

void PlayAudioClipOnEnable::OnActivated() { GetInParents<AudioSource>()->PlayOneShot(audioClip); }

}  // namespace NubbinUtils
