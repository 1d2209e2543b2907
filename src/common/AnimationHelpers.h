#pragma once

#include <optional>

#include "platform/scene/Component.h"

class Sprite;

/// Makes a figure's walk keep pace with how fast it is carried down the screen.
class ChangeAnimSpeedByVertSpeed : public Component {
public:
    static void Describe(Fields<ChangeAnimSpeedByVertSpeed>& fields);

    float noMoveThreshold = 0.08f;
    float minSpeed = 0.6f;
    float maxSpeed = 2;

private:
    void OnUpdate() override;

    std::optional<float> _prevY;
};

/// Mirrors the picture once each time the animator enters the state "Flip".
class FlipOnAnim : public Component {
    void OnUpdate() override;

    bool _didFlip = false;
};

/// Switches the object off when the animator reaches the state "SetInvis".
class HideAfterAnim : public Component {
    void OnUpdate() override;
};

/// Bobs the object up and down.
class SinMove : public Component {
public:
    static void Describe(Fields<SinMove>& fields);

    float speed = 1;  // radians a second
    float height = 0.3f;

private:
    void OnFirstRun() override { _initialY = Object().Position().y; }
    void OnUpdate() override;

    float _initialY = 0;
};

/// A drawing aid: shows a picture cut down to a fixed outline.
class OutlineSpriteTest : public Component {
public:
    static void Describe(Fields<OutlineSpriteTest>& fields);

    Ref<Sprite> Texture;

private:
    void OnFirstRun() override;
};

namespace NubbinUtils {

/// Lets an animation start the one on its last animated child.
class AnimationHooks : public Component {
public:
    static void Describe(Fields<AnimationHooks>& fields);

    void EnableChildAnimator();
};

}  // namespace NubbinUtils
