/*
 * Turns real frame lengths into game time and a debt of fixed physics steps. BeginFrame adds to
 * the debt, then NextStep is called until it returns false, paying off one step per call. That
 * last call also leaves step mode, so Delta gives the frame's time again.
 */
#include "platform/core/Time.h"

#include "platform/core/ClassWide.h"
#include "platform/core/Math.h"

namespace {

struct Clock {
    double now = 0;
    double realNow = 0;
    /// Game time that physics has not stepped yet.
    double owed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
};
Clock& state = ClassWide<Clock>();

}  // namespace

float Time::Delta() { return state.inStep ? FIXED_STEP : state.delta; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
double Time::Now() { return state.now; }
double Time::RealNow() { return state.realNow; }
std::int64_t Time::FrameCount() { return state.frames; }
std::int64_t Time::StepCount() { return state.steps; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(0.0f, scale); }
float Time::StepFraction() { return Math::Clamp01(static_cast<float>(state.owed / FIXED_STEP)); }

void Time::BeginFrame(float realSeconds) {
    ++state.frames;
    // Clamped before scaling: a frame of 0.5 s counts as 0.1 s, and at scale 2 as 0.2 s of game
    // time.
    state.unscaledDelta = Math::Clamp(realSeconds, 0.0f, LONGEST_FRAME);
    state.delta = state.unscaledDelta * state.scale;
    state.realNow += state.unscaledDelta;
    state.now += state.delta;
    state.owed += state.delta;
}

bool Time::NextStep() {
    // With 0.05 s owed, two steps run and about 0.01 s stays for later frames, which StepFraction
    // reports as about 0.5.
    state.inStep = state.owed >= FIXED_STEP;
    if (state.inStep) {
        state.owed -= FIXED_STEP;
        ++state.steps;
    }
    return state.inStep;
}
