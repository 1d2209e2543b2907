#pragma once

#include "platform/scene/Component.h"

class AnimationClip;

/// Plays one clip on its object's animator and tells when it is over.
class OneShotAnimation : public Component {
public:
    static void Describe(Fields<OneShotAnimation>& fields);

    void Play();

    Ref<AnimationClip> Clip;
    Event<> OnAnimationEnded;
    bool shouldPlay = false;

private:
    void OnUpdate() override;
    void OnDeactivated() override { shouldPlay = false; }
};
