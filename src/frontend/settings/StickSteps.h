#pragma once

class SceneObject;

/// Turns pushes of a stick or arrow key into single steps through the entries of a chooser.
class StickLatch {
public:
    /// -1 or 1 once for each push while the keys or the pad have `chooser` selected, else 0. Call it every frame.
    int Step(const SceneObject& chooser);

private:
    bool _horizontalAxisDetected = false;
};

/// Turns a held stick or arrow key into the steps of a slider.
class StickRepeat {
public:
    /// `delay` is the seconds of holding before the steps repeat.
    StickRepeat(float delay, bool stepsAtOnce) : _delay(delay), _stepsAtOnce(stepsAtOnce) {}

    /// The axis in a frame in which the selected `slider` should step, else 0. Call it every frame.
    float Step(const SceneObject& slider);

private:
    float _delay;
    bool _stepsAtOnce;
    float _slidingTimer = 0;
    float _slidingSkipTimer = 0;
};

/// The tick of a chooser that has moved to another entry.
void PlayStepSound();
