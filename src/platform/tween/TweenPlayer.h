#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

/// Owns the running tweens and advances them once a frame.
class TweenPlayer {
public:
    static TweenPlayer& Instance();

    template <class T, class... Args>
    Ref<T> Start(Args&&... args) {
        auto tween = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> handle = tween.get();
        _tweens.push_back(std::move(tween));
        return handle;
    }

    /// Gives up a tween, for a sequence to play.
    std::unique_ptr<Tween> Release(const Tween& tween);

    void Update();
    /// Plays a tween to its end at once.
    void Finish(Tween& tween);
    void StopIf(const std::function<bool(const Tween&)>& shouldStop);
    void Stop(const Entity* target);
    bool IsRunning(const Entity* target) const;

private:
    void Advance(Tween& tween, double seconds);

    /// Ended and released tweens leave their places until the next update, so that handlers can do anything.
    std::vector<std::unique_ptr<Tween>> _tweens;
};
