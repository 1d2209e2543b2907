/*
 * Turns a share of time into a share of the way. Each curve is written once, as a rise from about
 * 0 to 1, and `Out` and `InOut` get the other forms by mirroring it. `EaseAt` answers both ends
 * itself, so they stay exact whatever a curve's rounding does.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

using Rise = float (*)(float);

constexpr float HALF_TURN = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * HALF_TURN / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }

float Back(float t) {
    constexpr float PULL = 1.70158f;  // dips a tenth of the way below the start
    return t * t * ((PULL + 1) * t - PULL);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    constexpr float DECAY = 10;
    // Both factors are 1 at t = 1. Going back from there, the swing halves with every tenth of the
    // time.
    return std::exp2(DECAY * (t - 1)) * std::cos((t - 1) * 2 * HALF_TURN / PERIOD);
}

/// Hops that double in length, so that each rises four times as high as the one before; the last ends at its top.
float Bounce(float t) {
    // The hops start at 0, 1/11, 3/11 and 7/11. The last is 8/11 long, so t = 1 falls on its
    // middle.
    constexpr float SHORTEST_HOP = 1.0f / 11;
    // Brings the top of the last hop to 1: 121/16 * 4/11 * 4/11 = 1.
    constexpr float FALL = 121.0f / 16;
    float start = 0;
    float length = SHORTEST_HOP;
    while (t > start + length) {
        start += length;
        length *= 2;
    }
    return FALL * (t - start) * (start + length - t);
}

float Out(Rise rise, float t) { return 1 - rise(1 - t); }
// Two half-size copies meet at 0.5, the second one mirrored: `Quad` at 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(Rise rise, float t) { return t < 0.5f ? rise(2 * t) / 2 : 1 - rise(2 - 2 * t) / 2; }

}  // namespace

float EaseAt(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return InOut(Sine, time);
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::InOutCubic: return InOut(Cubic, time);
        case Ease::InQuint: return Quint(time);
        case Ease::OutQuint: return Out(Quint, time);
        case Ease::InOutQuint: return InOut(Quint, time);
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out(Back, time);
        case Ease::InOutBack: return InOut(Back, time);
        case Ease::OutElastic: return Out(Elastic, time);
        case Ease::OutBounce: return Out(Bounce, time);
    }
    return time;
}
