#pragma once

#include "platform/scene/Component.h"

/// Resumes waiting routines at their place in the frame, oldest first.
class RoutineScheduler {
public:
    enum class Phase { FRAME, END_OF_FRAME, PHYSICS_STEP };

    Ref<RunningRoutine> Start(Component& owner, Routine routine);
    void Resume(Phase phase);
    /// Frees the routines that have ended. None may be in mid-stretch.
    void Sweep();

private:
    friend class RunningRoutine;

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    /// Counts the calls of `Resume`, so that a wait made during one is not served by the same.
    std::int64_t _pass = 0;
};

/// A routine that was started, with whatever it awaits.
class RunningRoutine final : public Entity {
public:
    RunningRoutine(Component& owner, Routine routine);

    void Await(const Wait& wait, std::coroutine_handle<> waiting);
    bool IsDue(RoutineScheduler::Phase phase, std::int64_t pass) const;
    void Resume();
    void End();

private:
    Ref<Component> _owner;
    Routine _routine;
    /// The innermost routine, where the next stretch begins.
    std::coroutine_handle<> _waiting;
    Wait::Kind _kind = Wait::Kind::REAL_TIME;
    double _wakeTime = 0;
    std::int64_t _waitFrame = 0;
    std::int64_t _waitPass = 0;
};
