/*
 * Moves the running tweens on by each frame's time and reports how they ended. The loops that call
 * handlers go by index up to a count taken beforehand, because a handler may add tweens and so
 * move the vector's storage. The tweens themselves stay put, each in its own allocation.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"

TweenPlayer& TweenPlayer::Instance() { return Service<TweenPlayer>(); }

std::unique_ptr<Tween> TweenPlayer::Release(const Tween& tween) {
    // Searches from the back, where a tween that has just been made stands. A released one has
    // left a null, so releasing it again finds nothing and throws.
    const auto found =
        std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& held) { return held.get() == &tween; });
    if (found == _tweens.rend()) throw std::logic_error("A tween can be in one sequence only");
    return std::move(*found);
}

void TweenPlayer::Update() {
    // What a completion starts begins in the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (Tween* tween = _tweens[i].get()) Advance(*tween, tween->_unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween || tween->_ended; });
}

void TweenPlayer::Finish(Tween& tween) { Advance(tween, tween.TotalSeconds()); }

void TweenPlayer::Advance(Tween& tween, double seconds) {
    if (tween._ended) return;
    if (tween.HasLostTarget()) return tween.End();

    tween._elapsed += seconds;
    bool isOver = true;  // a tween that fails is not tried again
    Guard(tween._target.Get(), [&] { isOver = tween.Seek(tween._elapsed); });
    // The setter may itself have stopped the tween, which then does not count as completed.
    if (!isOver || tween._ended) return;
    // Comes before the handlers, so that one which stops all tweens of this target passes over
    // this tween.
    tween.End();
    tween._onCompleted();
}

void TweenPlayer::StopIf(const std::function<bool(const Tween&)>& shouldStop) {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween || tween->_ended || !shouldStop(*tween)) continue;
        tween->End();
        // With its target gone, a tween ends without putting anything back or calling
        // `_onStopped`.
        if (tween->HasLostTarget()) continue;
        tween->Abandon();
        tween->_onStopped();
    }
}

void TweenPlayer::Stop(const Entity* target) {
    if (target) StopIf([target](const Tween& tween) { return tween.Concerns(target); });
}

bool TweenPlayer::IsRunning(const Entity* target) const {
    return target && std::ranges::any_of(_tweens, [target](const auto& tween) {
               return tween && !tween->_ended && tween->Concerns(target);
           });
}
