#pragma once

#include "platform/scene/Component.h"

class Animator;
class RectTransform;
class Tween;

/// A scroll beside the board, which rolls down to show what is written on it.
class RollingScroll : public Component {
public:
    static void Describe(Fields<RollingScroll>& fields);

protected:
    void RevealScroll();
    Ref<Tween> RollUpScroll();
    void SnapShut();

private:
    /// Shrinks content that is too tall, and gives the height to roll down to.
    float FitContent();
    Ref<Tween> Roll(std::string_view trigger, float height, float seconds);

    Ref<Animator> _scrollAnim;
    Ref<RectTransform> _mask;
    /// When given, the scroll rolls down no further than this is tall.
    Ref<RectTransform> _content;
    float _maskMinHeight = 1.3f;
    float _maskFullHeight = 6.195f;
    float _maskHideTime = 0.25f;
    float _maskDisplayTime = 0.65f;
};
