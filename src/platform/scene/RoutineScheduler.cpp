/*
 * Runs routines in stretches: Start stores one, a `co_await` on a Wait reaches Await, which notes
 * what it waits for, and Resume goes on with those that are due in the given phase. The innermost
 * waiting coroutine is kept, so nested routines resume where they stopped. End only marks a
 * routine; Sweep frees it when the pass is over.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

void Wait::Begin(RunningRoutine& running, std::coroutine_handle<> waiting) const { running.Await(*this, waiting); }

// `_waiting` reads the member, as the move has emptied the parameter; this relies on `_routine`
// being declared first.
RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)), _waiting(_routine._handle) {
    _routine._handle.promise().running = this;
}

void RunningRoutine::Await(const Wait& wait, std::coroutine_handle<> waiting) {
    _waiting = waiting;
    _kind = wait.kind;
    _wakeTime = (wait.kind == Wait::Kind::GAME_TIME ? Time::Now() : Time::RealNow()) + wait.seconds;
    _waitFrame = Time::FrameCount();
    _waitPass = Service<RoutineScheduler>()._pass;
}

bool RunningRoutine::IsDue(RoutineScheduler::Phase phase, std::int64_t pass) const {
    using enum RoutineScheduler::Phase;
    // Frame times that add up to the wait must not miss it by a rounding error.
    constexpr double TOLERANCE = 1e-5;
    if (IsDestroyed() || pass == _waitPass) return false;
    if (_kind == Wait::Kind::END_OF_FRAME) return phase == END_OF_FRAME;
    if (_kind == Wait::Kind::PHYSICS_STEP) return phase == PHYSICS_STEP;
    const double now = _kind == Wait::Kind::GAME_TIME ? Time::Now() : Time::RealNow();
    // Half a second of game time begun at 10.0 in frame 100 is due from frame 101 on, once the
    // clock reads about 10.5. Zero seconds leaves just the frame test, which is how NextFrame
    // works.
    return phase == FRAME && Time::FrameCount() > _waitFrame && now + TOLERANCE >= _wakeTime;
}

void RunningRoutine::Resume() {
    _waiting.resume();
    if (!_routine._handle.done()) return;
    End();
    Guard(_owner.Get(), [this] { _routine.await_resume(); });
}

void RunningRoutine::End() {
    MarkDestroyed();
    Retire();
}

Ref<RunningRoutine> RoutineScheduler::Start(Component& owner, Routine routine) {
    return _routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
}

void RoutineScheduler::Resume(Phase phase) {
    ++_pass;
    // Routines started during the pass lie beyond the count and wait for a later one.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        if (_routines[i]->IsDue(phase, _pass)) _routines[i]->Resume();
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(_routines, [](const auto& routine) { return routine->IsDestroyed(); });
}
