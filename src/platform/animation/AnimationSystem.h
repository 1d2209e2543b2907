#pragma once

class Animator;

/// The animators' turns in the frame.
class AnimationSystem {
public:
    static void Enlist(Animator& animator);

    /// First thing in a frame: takes the clips' motion off the animators' own objects, which the rules move too.
    static void ReleaseRoots();
    /// Changes states, advances time, fires events and poses.
    static void Update();
    /// After the late updates: takes up the triggers and parameters that were set since `Update`.
    static void CatchUp();
};
