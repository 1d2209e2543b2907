/*
 * Small, independent components that tie animation to movement and pictures. Four of them check or
 * move something every frame, one sets its sprite on the first run, and one waits to be called by
 * name. Those that look for a change keep the previous frame's value to compare with.
 */
#include "common/AnimationHelpers.h"

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

void ChangeAnimSpeedByVertSpeed::Describe(Fields<ChangeAnimSpeedByVertSpeed>& fields) {
    fields.Add("noMoveThreshold", &ChangeAnimSpeedByVertSpeed::noMoveThreshold)
        .Add("minSpeed", &ChangeAnimSpeedByVertSpeed::minSpeed)
        .Add("maxSpeed", &ChangeAnimSpeedByVertSpeed::maxSpeed);
}
REGISTER_TYPE(ChangeAnimSpeedByVertSpeed);

void ChangeAnimSpeedByVertSpeed::OnUpdate() {
    const float y = Object().Position().y;
    // The first frame has nothing to compare with, and a frame of no duration would divide by
    // zero.
    if (_prevY && Time::Delta() > 0) {
        // Downward movement counts as positive: from 5 to 4.9 in 0.1 seconds is a speed of 1.
        const float speed = (*_prevY - y) / Time::Delta();
        // With the defaults, 0.05 becomes 0, 0.3 is raised to 0.6 and 3 is cut to 2; the sign is
        // put back below.
        const float pace = std::abs(speed) < noMoveThreshold ? 0 : Math::Clamp(std::abs(speed), minSpeed, maxSpeed);
        Get<Animator>()->SetFloat("walkspeed", Math::Sign(speed) * pace);
    }
    _prevY = y;
}

REGISTER_TYPE(FlipOnAnim);

void FlipOnAnim::OnUpdate() {
    const bool isFlipping = Get<Animator>()->IsInState("Flip");
    // The state lasts many frames, and without the flag the picture would flip in each of them.
    if (isFlipping && !_didFlip) {
        const auto renderer = Get<SpriteRenderer>();
        renderer->flipX = !renderer->flipX;
    }
    _didFlip = isFlipping;
}

REGISTER_TYPE(HideAfterAnim);

void HideAfterAnim::OnUpdate() {
    const auto animator = Get<Animator>();
    if (!animator->IsInState("SetInvis")) return;
    Object().SetActive(false);
    animator->Restart();  // or it would hide again as soon as it is shown
}

void SinMove::Describe(Fields<SinMove>& fields) {
    fields.Add("speed", &SinMove::speed).Add("height", &SinMove::height);
}
REGISTER_TYPE(SinMove);

void SinMove::OnUpdate() {
    // Measured from the height at the first run rather than the current one, so the movement does
    // not drift. By default it swings 0.3 either way, in about 6.3 seconds.
    const float lift = height * static_cast<float>(std::sin(Time::Now() * speed));
    Object().SetPosition(Vec2(Object().Position().x, _initialY + lift));
}

void OutlineSpriteTest::Describe(Fields<OutlineSpriteTest>& fields) {
    fields.Add("Texture", &OutlineSpriteTest::Texture);
}
REGISTER_TYPE(OutlineSpriteTest);

void OutlineSpriteTest::OnFirstRun() {
    constexpr float PIXELS_PER_UNIT = 16;
    const Ref<Sprite> cutOut = Texture->Derive({0, 0}, PIXELS_PER_UNIT);
    // The six indices form two triangles, 0-1-2 and 2-1-3, which share the edge between points 1
    // and 2.
    cutOut->SetOutline({{0, 0}, {0, 13}, {16, 0}, {11, 16}}, {0, 1, 2, 2, 1, 3});
    Get<SpriteRenderer>()->sprite = cutOut;
}

namespace NubbinUtils {

void AnimationHooks::Describe(Fields<AnimationHooks>& fields) {
    fields.Method("EnableChildAnimator", &AnimationHooks::EnableChildAnimator);
}
REGISTER_TYPE(AnimationHooks);

void AnimationHooks::EnableChildAnimator() {
    const auto animators = Object().GetAllInChildren<Animator>();
    // Only the last animator found is enabled; with none the call does nothing.
    if (!animators.empty()) animators.back()->SetEnabled(true);
}

}  // namespace NubbinUtils
