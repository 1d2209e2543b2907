/*
 * Starts a clip, then checks the animator each update until its normalized time reaches 1 and
 * raises the end event once.
 */
#include "battle/flow/OneShotAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"

void OneShotAnimation::Describe(Fields<OneShotAnimation>& fields) { fields.Add("Clip", &OneShotAnimation::Clip); }
REGISTER_TYPE(OneShotAnimation);

void OneShotAnimation::Play() {
    shouldPlay = true;
    Get<Animator>()->PlayClip(Clip);
}

void OneShotAnimation::OnUpdate() {
    if (!shouldPlay || Get<Animator>()->NormalizedTime() < 1) return;
    // Cleared before the event is raised, so a listener may call Play again from inside it without
    // losing the new request.
    shouldPlay = false;
    OnAnimationEnded();
}
