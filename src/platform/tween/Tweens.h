#pragma once

#include <functional>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// Starts, finds and stops tweens. Each function takes the target, the end value and the seconds; see `Tween` for the
/// options. The target of a move, scale or turn is the object; that of a tint or fade is the component.
namespace Tweens {

// In the world. A move leaves alone the axes that it is not given.
Ref<Tween> Move(Ref<SceneObject> object, Vec3 to, float seconds);
Ref<Tween> Move(Ref<SceneObject> object, Vec2 to, float seconds);
Ref<Tween> MoveX(Ref<SceneObject> object, float to, float seconds);
Ref<Tween> MoveY(Ref<SceneObject> object, float to, float seconds);
/// Takes the short way, unless it is `Relative`.
Ref<Tween> Rotate(Ref<SceneObject> object, float degrees, float seconds);
/// Moves in `jumps` arcs that rise `height` above the straight line.
Ref<Tween> Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);
/// Moves along a smooth curve from where the object is through every point.
Ref<Tween> Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);

// Under the parent.
Ref<Tween> MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds);
Ref<Tween> MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds);
Ref<Tween> MoveLocalX(Ref<SceneObject> object, float to, float seconds);
Ref<Tween> MoveLocalY(Ref<SceneObject> object, float to, float seconds);
Ref<Tween> RotateLocal(Ref<SceneObject> object, float degrees, float seconds);
Ref<Tween> Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Ref<Tween> Scale(Ref<SceneObject> object, float to, float seconds);

/// Jolts the object about its place, by up to `strength` along each axis, `vibrato` times a second and ever more
/// weakly. Each jolt turns back, give or take `randomness` degrees. However a shake or punch ends, the object is back
/// in its place.
Ref<Tween> Shake(Ref<SceneObject> object, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
/// Knocks the object by `punch` and lets it swing back; `elasticity` is how far it swings to the other side.
Ref<Tween> Punch(Ref<SceneObject> object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Changes nothing; for its `Then`.
Ref<Tween> Timer(Ref<Entity> target, float seconds);
/// An empty timeline that dies with `target`.
Ref<TweenSequence> Sequence(Ref<Entity> target);

using Getter = std::function<TweenValue()>;
using Setter = std::function<void(TweenValue)>;
Ref<Tween> Start(Ref<Entity> target, Getter get, Setter set, TweenValue to, float seconds);

/// Any float, vector or colour of `target` (a handle or `this`), by a getter and a setter that are its methods or
/// lambdas:
///
///     Tweens::Value(label, &Text::Size, &Text::SetSize, 40.0f, 0.35f);
template <class Target, class Get, class Set>
Ref<Tween> Value(const Target& target, Get get, Set set, TweenValue to, float seconds) {
    auto* entity = &*target;
    const auto read = [entity, get] {
        if constexpr (std::is_member_pointer_v<Get>) {
            return std::invoke(get, entity);
        } else {
            static_cast<void>(entity);
            return get();
        }
    };
    const auto write = [entity, set](TweenValue value) {
        if constexpr (std::is_member_pointer_v<Set>) {
            std::invoke(set, entity, value.As<decltype(read())>());
        } else {
            static_cast<void>(entity);
            set(value.As<decltype(read())>());
        }
    };
    return Start(entity, read, write, to, seconds);
}

/// Hands `show` a number that runs from `from` to `to`: for counters and the like.
Ref<Tween> Between(Ref<Entity> target, float from, float to, float seconds, std::function<void(float)> show);

/// A float, vector or colour field of `target`: `Tweens::Field(icon, &Graphic::colorFactor, 0.0f, 0.2f)`.
template <class Target, class V, class Owner>
Ref<Tween> Field(const Target& target, V Owner::*member, TweenValue to, float seconds) {
    V* field = &((*target).*member);
    return Value(
        target, [field] { return *field; }, [field](V value) { *field = value; }, to, seconds);
}

/// For anything with a `color`.
template <class Target>
Ref<Tween> Tint(const Target& target, Color to, float seconds) {
    return Field(target, &std::remove_cvref_t<decltype(*target)>::color, to, seconds);
}

/// The alpha alone, of anything with a `color` or an `alpha`.
template <class Target>
Ref<Tween> Fade(const Target& target, float to, float seconds) {
    float* alpha = nullptr;
    if constexpr (requires { target->color; }) {
        alpha = &target->color.a;
    } else {
        alpha = &target->alpha;
    }
    return Value(
        target, [alpha] { return *alpha; }, [alpha](float value) { *alpha = value; }, to, seconds);
}

/// Stops, where they stand and without completing them, the tweens of a target and the sequences that hold any; given a
/// tween, stops that. An empty handle is harmless.
void Stop(Ref<Entity> target);
void StopAll();
bool IsRunning(Ref<Entity> target);

/// For the frame.
void Update();

}  // namespace Tweens
