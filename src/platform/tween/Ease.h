#pragma once

/// How a tween spends its time: `In` starts gently, `Out` ends gently, `InOut` does both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the way covered after the share `time` of the duration. Exactly 0 at 0 and exactly 1 at 1.
float EaseAt(Ease ease, float time);
