#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

/// What a tween does when it starts over: jump back, run backwards, or go on from where it got to.
enum class Loop { RESTART, YOYO, ADD_UP };

/// Whatever can be tweened, as four numbers.
struct TweenValue {
    TweenValue() = default;
    TweenValue(float value) : numbers(value) {}
    TweenValue(Vec2 value) : numbers(value, 0, 0) {}
    TweenValue(Vec3 value) : numbers(value, 0) {}
    TweenValue(Color value) : numbers(value.r, value.g, value.b, value.a) {}
    explicit TweenValue(glm::vec4 value) : numbers(value) {}

    template <class V>
    V As() const {
        if constexpr (std::same_as<V, Color>) {
            return {numbers.x, numbers.y, numbers.z, numbers.w};
        } else if constexpr (std::same_as<V, float>) {
            return numbers.x;
        } else {
            return V(numbers);
        }
    }

    glm::vec4 numbers{0};
};

/// A change over time. The functions of platform/tween/Tweens.h start one; the options here chain:
///
///     Tweens::Scale(Object(), 1, 0.4f)->From(0.05f)->Eased(Ease::InOutSine)->Then(this, &Launcher::Arm);
///
/// A tween goes on while its target is inactive and dies silently with it. Its handle tests as none once it has ended,
/// so a routine waits for it with `while (tween) co_await NextFrame();`.
class Tween : public Entity {
public:
    static constexpr int FOREVER = -1;

    /// The default is `Ease::OutQuad`.
    Ref<Tween> Eased(Ease ease);
    /// The start value is read after the delay.
    Ref<Tween> Delayed(float seconds);
    /// Plays `count` times in all; there and back are two.
    Ref<Tween> Looped(int count, Loop loop = Loop::RESTART);
    /// Counts real time, whatever the game's speed.
    Ref<Tween> Unscaled();
    /// Starts at this value, which is applied at once.
    Ref<Tween> From(TweenValue start);
    /// The end value counts from the start value. A relative rotation may be of any size.
    Ref<Tween> Relative();

    /// Calls a method of `owner`, or a lambda, on completion, unless the owner is gone by then.
    template <class Owner, class Handler>
    Ref<Tween> Then(Owner* owner, Handler handler) {
        _onCompleted.Add(owner, std::move(handler));
        return this;
    }

    /// The same for a tween that is stopped before its end.
    template <class Owner, class Handler>
    Ref<Tween> IfStopped(Owner* owner, Handler handler) {
        _onStopped.Add(owner, std::move(handler));
        return this;
    }

protected:
    Tween(Ref<Entity> target, float seconds, Ease ease);

    /// The delay is over.
    virtual void Begin() {}
    /// Shows the state at an eased share of one loop.
    virtual void Apply(float share) = 0;
    virtual void SetStart(TweenValue) {}
    virtual void Abandon() {}
    virtual bool Concerns(const Entity* target) const;

    bool HasEnded() const { return _ended; }
    bool IsRelative() const { return _relative; }
    /// The finished loops that a tween which adds up builds on.
    int AddedLoops() const { return _loop == Loop::ADD_UP ? _loopIndex : 0; }

    double _duration;  // of one loop

private:
    friend class TweenPlayer;
    friend class TweenSequence;

    double TotalSeconds() const;
    bool HasLostTarget() const;
    /// Shows the state at a time since the tween was made; true when that is at or past its end.
    bool Seek(double time);
    void End();

    Ref<Entity> _target;
    Ease _ease;
    Loop _loop = Loop::RESTART;
    int _loopCount = 1;
    int _loopIndex = 0;
    double _delay = 0;
    double _elapsed = 0;
    bool _unscaled = false;
    bool _relative = false;
    bool _begun = false;
    bool _ended = false;
    Event<> _onCompleted;
    Event<> _onStopped;
};

/// Tweens, pauses and calls on one timeline. The options of a `Tween` come last and apply to the whole:
///
///     Tweens::Sequence(this)->Add(Tweens::Fade(_text, 1, 0.1f))->Pause(0.25f)->Add(Tweens::Fade(_text, 0,
///     0.1f))->Unscaled();
class TweenSequence final : public Tween {
public:
    explicit TweenSequence(Ref<Entity> target);

    /// Plays a tween that has just been made after everything so far.
    Ref<TweenSequence> Add(Ref<Tween> tween);
    /// Starts it together with the one added last.
    Ref<TweenSequence> With(Ref<Tween> tween);
    /// Starts it at a time from the sequence's start.
    Ref<TweenSequence> At(float seconds, Ref<Tween> tween);
    Ref<TweenSequence> Pause(float seconds);

    /// Calls a method of `owner`, or a lambda, after everything so far.
    template <class Owner, class Handler>
    Ref<TweenSequence> Call(Owner* owner, Handler handler) {
        return Add(Moment()->Then(owner, std::move(handler)));
    }

private:
    struct Item {
        std::unique_ptr<Tween> tween;
        double start;
        bool isComplete = false;
    };

    Ref<Tween> Moment() const;
    Ref<TweenSequence> Insert(double start, Ref<Tween> tween);
    void Apply(float share) override;
    bool Concerns(const Entity* target) const override;
    void Show(Item& item, double position);

    std::vector<Item> _items;
    double _lastStart = 0;
    double _position = 0;
};
