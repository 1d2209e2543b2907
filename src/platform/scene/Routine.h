#pragma once

#include <coroutine>
#include <exception>
#include <utility>

class RunningRoutine;

/// Something that a routine can `co_await`. Make one with the functions below.
struct Wait {
    enum class Kind { GAME_TIME, REAL_TIME, END_OF_FRAME, PHYSICS_STEP };
    Kind kind;
    float seconds;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Begin(*waiting.promise().running, waiting);
    }
    void await_resume() const noexcept {}

private:
    void Begin(RunningRoutine& running, std::coroutine_handle<> waiting) const;
};

inline Wait NextFrame() { return {Wait::Kind::REAL_TIME, 0}; }
inline Wait EndOfFrame() { return {Wait::Kind::END_OF_FRAME, 0}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PHYSICS_STEP, 0}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GAME_TIME, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::REAL_TIME, seconds}; }

/// A timed sequence. It does nothing until `Component::Run` starts it or another routine awaits it.
///
/// Routines take their arguments by value and are never lambdas. Because of faults in g++ 12, a `co_await` is a
/// statement of its own and holds no temporary lambda or aggregate; wait for a condition with
/// `while (...) co_await NextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one, if any.
    struct Finish {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept {
        _handle.promise().running = caller.promise().running;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};
