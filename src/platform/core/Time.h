#pragma once

#include <cstdint>

/// The game's clock, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not fling the game forward.
    static constexpr float LONGEST_FRAME = 0.1f;

    /// The frame's game time; during a physics step, `FIXED_STEP`.
    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double RealNow();
    static std::int64_t FrameCount();
    /// How many physics steps have begun; the one under way counts.
    static std::int64_t StepCount();
    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction();

private:
    friend class Application;
    static void BeginFrame(float realSeconds);
    /// True, and inside a physics step, while the frame still owes one.
    static bool NextStep();
};
