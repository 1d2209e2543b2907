/*
 * Works out what a tween shows at a given time, and lets a sequence play other tweens on its own
 * timeline. `Seek` turns the time, delay included, into a loop and an eased share for the virtual
 * `Apply`. A sequence is a tween too: its `Apply` turns the share back into a position and seeks
 * its items there. It reads an item's length on insertion, so the item's delay and loops must be
 * set before that.
 */
#include "platform/tween/Tween.h"

#include <limits>
#include <ranges>
#include <utility>

#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"

namespace {

/// Frame times that add up to a duration may fall short of it by rounding.
constexpr double ROUNDING = 1e-6;

}  // namespace

Tween::Tween(Ref<Entity> target, float seconds, Ease ease)
    : _duration(seconds > 0 ? seconds : 0), _target(&*target), _ease(ease) {}

Ref<Tween> Tween::Eased(Ease ease) {
    _ease = ease;
    return this;
}

Ref<Tween> Tween::Delayed(float seconds) {
    _delay = seconds;
    return this;
}

Ref<Tween> Tween::Looped(int count, Loop loop) {
    _loopCount = count == FOREVER ? FOREVER : std::max(count, 1);
    _loop = loop;
    return this;
}

Ref<Tween> Tween::Unscaled() {
    _unscaled = true;
    return this;
}

Ref<Tween> Tween::From(TweenValue start) {
    SetStart(start);
    return this;
}

Ref<Tween> Tween::Relative() {
    _relative = true;
    return this;
}

bool Tween::Concerns(const Entity* target) const { return target == this || _target == target; }

double Tween::TotalSeconds() const {
    return _loopCount == FOREVER ? std::numeric_limits<double>::infinity() : _delay + _duration * _loopCount;
}

bool Tween::HasLostTarget() const { return !_target || _target->IsDestroyed(); }

bool Tween::Seek(double time) {
    if (!_begun) {
        if (time + ROUNDING < _delay) return false;
        _begun = true;
        Begin();
    }

    const bool isOver = time + ROUNDING >= TotalSeconds();
    const double loopsPlayed = _duration > 0 ? std::max(time - _delay, 0.0) / _duration : 0;
    // At the end the index is held at the last loop: three loops of 1 s without a delay give index
    // 2 and share 1 at 3 s, not index 3 and share 0.
    const int loopIndex = isOver ? _loopCount - 1 : static_cast<int>(loopsPlayed);
    const auto runsBack = [this] { return _loop == Loop::YOYO && _loopIndex % 2 == 1; };
    if (loopIndex > _loopIndex) {
        // A sequence must see the end of each loop, or it would skip what lies there.
        Apply(runsBack() ? 0 : 1);
        if (_loop != Loop::YOYO) Apply(0);
    }
    // Changes only after the calls above, because `runsBack` and `AddedLoops` read it and must
    // still see the old loop there.
    _loopIndex = loopIndex;

    const float share = isOver || _duration == 0 ? 1 : static_cast<float>(loopsPlayed - loopIndex);
    // The share is turned round before easing, so the way back retraces the way there.
    Apply(EaseAt(_ease, runsBack() ? 1 - share : share));
    return isOver;
}

void Tween::End() {
    _ended = true;
    Retire();
}

TweenSequence::TweenSequence(Ref<Entity> target) : Tween(target, 0, Ease::Linear) {}

Ref<TweenSequence> TweenSequence::Add(Ref<Tween> tween) { return Insert(_duration, tween); }
Ref<TweenSequence> TweenSequence::With(Ref<Tween> tween) { return Insert(_lastStart, tween); }
Ref<TweenSequence> TweenSequence::At(float seconds, Ref<Tween> tween) { return Insert(seconds, tween); }

Ref<TweenSequence> TweenSequence::Pause(float seconds) {
    // A `With` after the pause starts together with the pause, not with the tween before it.
    _lastStart = _duration;
    _duration += seconds;
    return this;
}

Ref<Tween> TweenSequence::Moment() const { return Tweens::Timer(_target, 0); }

Ref<TweenSequence> TweenSequence::Insert(double start, Ref<Tween> tween) {
    if (tween->_loopCount == FOREVER) throw std::logic_error("An endless tween cannot be part of a sequence");
    _lastStart = start;
    _duration = std::max(_duration, start + tween->TotalSeconds());
    // Items stay sorted by start, and equal starts keep the order of insertion. Releasing the
    // tween takes it from the player, which would otherwise advance it as well.
    _items.insert(std::ranges::upper_bound(_items, start, {}, &Item::start),
                  {TweenPlayer::Instance().Release(*tween), start});
    return this;
}

void TweenSequence::Apply(float share) {
    const double position = _duration * share;
    // The span covers everything passed since the last position, so an item without length is not
    // skipped: one at 0.25 s is shown on a step from 0.24 to 0.26.
    const double earlier = std::min(_position, position) - ROUNDING;
    const double later = std::max(_position, position) + ROUNDING;
    const auto show = [&](Item& item) {
        if (item.start <= later && item.start + item.tween->TotalSeconds() >= earlier) Show(item, position);
    };

    // Where two items change the same thing, the one nearer to the new position has the last word.
    if (position >= _position) {
        std::ranges::for_each(_items, show);
    } else {
        std::for_each(_items.rbegin(), _items.rend(), show);
    }
    _position = position;
}

void TweenSequence::Show(Item& item, double position) {
    Tween& tween = *item.tween;
    // Checked for each item, since a handler of the item before may have stopped the sequence or
    // destroyed a target.
    if (HasEnded() || tween.HasLostTarget()) return;
    // Completion is reported on the change from incomplete to complete. A seek to before the
    // item's end clears the flag, so a later pass can report it again.
    const bool wasComplete = std::exchange(item.isComplete, tween.Seek(position - item.start));
    if (item.isComplete && !wasComplete) tween._onCompleted();
}

bool TweenSequence::Concerns(const Entity* target) const {
    // Stopping the target of a single item therefore stops the whole sequence.
    return Tween::Concerns(target) ||
           std::ranges::any_of(_items, [target](const Item& item) { return item.tween->Concerns(target); });
}
