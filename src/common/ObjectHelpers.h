#pragma once

#include "platform/scene/Component.h"

class AudioClip;

/// Clears away every object with a tag when its scene starts.
class DestroyObjectsWithTag : public Component {
public:
    static void Describe(Fields<DestroyObjectsWithTag>& fields);

    std::string tagToDestroy;

private:
    void OnFirstRun() override;
};

/// Lets an animation or a button destroy the object.
class DestroySceneObject : public Component {
public:
    static void Describe(Fields<DestroySceneObject>& fields);

    void DestroyThisObject() { Object().Destroy(); }
};

/// Lets an animation or a button switch another object on.
class EnableSceneObject : public Component {
public:
    static void Describe(Fields<EnableSceneObject>& fields);

    void Enable() { toEnable->SetActive(true); }

    Ref<SceneObject> toEnable;
};

/// Hides a link button once it has been clicked often enough, over all launches.
class PlayerPrefObjectHide : public Component {
public:
    static void Describe(Fields<PlayerPrefObjectHide>& fields);

    void IncrementCount();

    std::string playerPrefKey = "StorePageClicks";
    int threshold = 0;

private:
    void OnFirstRun() override { HideIfWornOut(); }
    void HideIfWornOut();
};

namespace NubbinUtils {

/// Lets an animation or a button switch the object, or its parent, off.
class DisableSceneObject : public Component {
public:
    static void Describe(Fields<DisableSceneObject>& fields);

    void Disable() { Object().SetActive(false); }
    void DisableParent() { Object().Parent()->SetActive(false); }
};

/// Destroys the object at birth when another already holds a component of the same class as `TargetType`.
class DestroyObjectIfDuplicateBehaviorExists : public Component {
public:
    static void Describe(Fields<DestroyObjectIfDuplicateBehaviorExists>& fields);

    Ref<Component> TargetType;

private:
    void OnCreated() override;
};

/// For buttons that make no sense on a phone or a tablet.
class DisableButtonOnMobile : public Component {
    void OnFirstRun() override;
};

/// Plays a sound, on the nearest source above, whenever the object appears.
class PlayAudioClipOnEnable : public Component {
public:
    static void Describe(Fields<PlayAudioClipOnEnable>& fields);

    Ref<AudioClip> audioClip;

private:
    void OnActivated() override;
};

}  // namespace NubbinUtils
