/*
 * Makes the tweens that move, scale, turn, swing or merely wait, and starts them in `TweenPlayer`.
 * Most are a `ValueTween`, which reads its start through a getter and writes through a setter,
 * with a `Course` to bend the way for jumps and paths. Shakes and punches build a list of offsets
 * that a `SwingTween` plays around the object's place. Getters and setters hold plain pointers to
 * the object and rely on the target being checked before a tween is advanced.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Random.h"
#include "platform/core/Service.h"
#include "platform/tween/TweenPlayer.h"

namespace {

using Numbers = glm::vec4;
/// The value at a share of the way, for a tween that does not go straight.
using Course = std::function<Numbers(Numbers from, Numbers to, float share)>;

/// Takes one value from where it stands to an end value.
class ValueTween : public Tween {
public:
    ValueTween(Ref<Entity> target, Tweens::Getter get, Tweens::Setter set, TweenValue to, float seconds,
               Course course = {})
        : Tween(target, seconds, Ease::OutQuad),
          _get(std::move(get)),
          _set(std::move(set)),
          _course(std::move(course)),
          _to(to.numbers) {}

protected:
    // `Apply` does not ask this at a share of exactly 1. Eases that overshoot, such as `OutBack`,
    // pass shares above 1.
    virtual Numbers Between(Numbers from, Numbers to, float share) const {
        return _course ? _course(from, to, share) : Math::Mix(from, to, share);
    }

private:
    void SetStart(TweenValue start) override {
        // Filling `_from` here keeps `Begin` from reading the present value in its place.
        _from = start.numbers;
        _set(start);
    }

    void Begin() override {
        if (!_from) _from = _get().numbers;
        // Runs once, after the start is known, and makes the distance an end value: a relative 2
        // from a start of 5 ends at 7.
        if (IsRelative()) _to += *_from;
    }

    void Apply(float share) override {
        // At exactly 1 the end value is used as it stands, so neither rounding nor a course can
        // miss it.
        const Numbers value = share == 1 ? _to : Between(*_from, _to, share);
        // When adding up, each finished loop shifts the value by the whole way: from 0 to 10 with
        // two loops finished, halfway is 5 + 20 = 25.
        _set(TweenValue(value + (_to - *_from) * static_cast<float>(AddedLoops())));
    }

    Tweens::Getter _get;
    Tweens::Setter _set;
    Course _course;
    std::optional<Numbers> _from;
    Numbers _to;
};

// Turns by an angle held in the first of the four numbers; the setter that `Turn` passes reads no
// other.
class AngleTween final : public ValueTween {
public:
    using ValueTween::ValueTween;

private:
    Numbers Between(Numbers from, Numbers to, float share) const override {
        // A relative turn covers its full distance: 720 from a start of 30 makes the end 750 and
        // the difference 720, which is two rounds.
        return from + share * (IsRelative() ? to.x - from.x : Math::DeltaAngle(from.x, to.x));
    }
};

/// Swings an object through a list of offsets from its place, and back.
class SwingTween final : public Tween {
public:
    SwingTween(Ref<SceneObject> object, std::vector<Vec2> offsets, float seconds)
        : Tween(object, seconds, Ease::Linear), _object(*object), _offsets(std::move(offsets)) {
        // Zeros at both ends make the swing leave from the object's place and return to it. They
        // also ensure two points, and so at least one leg, for an empty list.
        _offsets.insert(_offsets.begin(), Vec2(0, 0));
        _offsets.emplace_back(0, 0);
    }

    bool Swings(const SceneObject& object) const { return &_object == &object; }

private:
    void Apply(float share) override {
        // Counts in legs between points: five points make four legs, and a share of 0.6 gives 2.4,
        // which is 0.4 into leg 2.
        const float place = Math::Clamp01(share) * static_cast<float>(_offsets.size() - 1);
        // At a share of 1 the place is the last point, where no leg starts, so the last leg is
        // played to its end.
        const std::size_t leg = std::min(static_cast<std::size_t>(place), _offsets.size() - 2);
        Displace(Math::Mix(_offsets[leg], _offsets[leg + 1], EaseAt(Ease::InOutSine, place - static_cast<float>(leg))));
    }

    // A swing stopped on its way would otherwise leave the object off its place.
    void Abandon() override { Displace({0, 0}); }

    void Displace(Vec2 offset) {
        const Vec2 present = _object.LocalPosition();
        // `_shown` is empty at first and so differs from the position, which makes the first call
        // take the home. Later, an object shown at 6 with home 5 and then placed at 8 swings on
        // around 8.
        if (present != _shown) _home = present;  // something else has placed the object meanwhile
        _shown = _home + offset;
        _object.SetLocalPosition(*_shown);
    }

    SceneObject& _object;
    std::vector<Vec2> _offsets;
    Vec2 _home{0, 0};
    std::optional<Vec2> _shown;
};

// Changes nothing; it serves for its duration and its completion handlers.
class TimerTween final : public Tween {
public:
    TimerTween(Ref<Entity> target, float seconds) : Tween(target, seconds, Ease::Linear) {}

private:
    void Apply(float) override {}
};

// Shared by all calls of `Swing`, which drops the handles of ended swings before it adds another.
struct Swings {
    std::vector<Ref<SwingTween>> running;
};

/// An object swings in one way at a time: a second swing would take the first one's offset for the object's place.
Ref<Tween> Swing(Ref<SceneObject> object, std::vector<Vec2> offsets, float seconds) {
    auto& running = Service<Swings>().running;
    std::erase_if(running, [](const auto& swing) { return !swing; });
    const auto earlier = std::ranges::find_if(running, [&](const auto& swing) { return swing->Swings(*object); });
    // Finishing brings the earlier swing to its last offset, zero, and calls its completion
    // handlers. The new swing then finds the object at its true place.
    if (earlier != running.end()) TweenPlayer::Instance().Finish(**earlier);
    return running.emplace_back(TweenPlayer::Instance().Start<SwingTween>(object, std::move(offsets), seconds));
}

int SwingCount(float seconds, int vibrato) {
    // At least two offsets, however short the time; 0.5 s at a vibrato of 10 gives 5.
    return std::max(2, Math::TruncateToInt(seconds * static_cast<float>(vibrato)));
}

/// The three numbers of an object that a tween can change.
struct Aspect {
    // A reader and a writer as member pointers, so that `OnAxes` serves positions and scale alike.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Aspect POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Aspect LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Aspect SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// Changes `count` axes from `first` on, and leaves the others to whoever else moves them.
Ref<Tween> OnAxes(Ref<SceneObject> object, Aspect aspect, int first, int count, TweenValue to, float seconds,
                  Course course = {}) {
    SceneObject* target = &*object;
    const auto get = [=] {
        const Vec3 whole = (target->*aspect.get)();
        TweenValue value;
        // The axes are packed from the first number on: for `MoveY`, `first` is 1 and `whole[1]`
        // travels as `numbers[0]`.
        for (int i = 0; i < count; ++i) value.numbers[i] = whole[first + i];
        return value;
    };
    const auto set = [=](TweenValue value) {
        // Read afresh on each call, not kept from the start, so `MoveX` and `MoveY` can run on one
        // object together.
        Vec3 whole = (target->*aspect.get)();
        for (int i = 0; i < count; ++i) whole[first + i] = value.numbers[i];
        (target->*aspect.set)(whole);
    };
    return TweenPlayer::Instance().Start<ValueTween>(object, get, set, to, seconds, std::move(course));
}

Ref<Tween> Turn(Ref<SceneObject> object, float (SceneObject::*get)() const, void (SceneObject::*set)(float),
                float degrees, float seconds) {
    SceneObject* target = &*object;
    return TweenPlayer::Instance().Start<AngleTween>(
        object, [=] { return TweenValue((target->*get)()); },
        [=](TweenValue value) { (target->*set)(value.As<float>()); }, degrees, seconds);
}

/// A Catmull-Rom curve, on which each span takes the same time.
Vec3 AlongCurve(const std::vector<Vec3>& points, float share) {
    // Needs at least two points, which `Path` sees to. Four points make three spans, so a share of
    // 0.5 gives place 1.5, halfway along span 1.
    const int spans = static_cast<int>(points.size()) - 1;
    const float place = Math::Clamp01(share) * static_cast<float>(spans);
    const int span = std::min(static_cast<int>(place), spans - 1);
    const float t = place - static_cast<float>(span);
    const Vec3 start = points[span];
    const Vec3 end = points[span + 1];
    // The first and last spans lack a neighbor on one side, so one is mirrored: a start of 0 and
    // an end of 2 give -2 before, and a tangent of 2 straight along the span.
    const Vec3 before = span > 0 ? points[span - 1] : 2.0f * start - end;
    const Vec3 after = span + 2 <= spans ? points[span + 2] : 2.0f * end - start;
    const Vec3 leaving = (end - before) / 2.0f;
    const Vec3 arriving = (after - start) / 2.0f;
    // The first term goes from start to end, and the second bends it by the tangents. Its factor t
    // * (1 - t) is zero at both ends, so the curve passes through every point.
    return Math::Mix(start, end, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

namespace Tweens {

Ref<Tween> Move(Ref<SceneObject> object, Vec3 to, float seconds) { return OnAxes(object, POSITION, 0, 3, to, seconds); }
Ref<Tween> Move(Ref<SceneObject> object, Vec2 to, float seconds) { return OnAxes(object, POSITION, 0, 2, to, seconds); }
Ref<Tween> MoveX(Ref<SceneObject> object, float to, float seconds) {
    return OnAxes(object, POSITION, 0, 1, to, seconds);
}
Ref<Tween> MoveY(Ref<SceneObject> object, float to, float seconds) {
    return OnAxes(object, POSITION, 1, 1, to, seconds);
}

Ref<Tween> MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
    return OnAxes(object, LOCAL_POSITION, 0, 3, to, seconds);
}
Ref<Tween> MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds) {
    return OnAxes(object, LOCAL_POSITION, 0, 2, to, seconds);
}
Ref<Tween> MoveLocalX(Ref<SceneObject> object, float to, float seconds) {
    return OnAxes(object, LOCAL_POSITION, 0, 1, to, seconds);
}
Ref<Tween> MoveLocalY(Ref<SceneObject> object, float to, float seconds) {
    return OnAxes(object, LOCAL_POSITION, 1, 1, to, seconds);
}

Ref<Tween> Scale(Ref<SceneObject> object, Vec3 to, float seconds) { return OnAxes(object, SCALE, 0, 3, to, seconds); }
Ref<Tween> Scale(Ref<SceneObject> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Ref<Tween> Rotate(Ref<SceneObject> object, float degrees, float seconds) {
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Ref<Tween> RotateLocal(Ref<SceneObject> object, float degrees, float seconds) {
    return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Ref<Tween> Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds) {
    const auto course = [height, jumps](Numbers from, Numbers end, float share) {
        const float hop = Math::Repeat(share * static_cast<float>(jumps), 1);
        // Each hop is a parabola, zero at its ends and at full height in its middle: with two
        // jumps, a share of 0.25 gives a hop of 0.5 and 4 * 0.5 * 0.5 = 1 times the height.
        return Math::Mix(from, end, share) + Numbers(0, 4 * height * hop * (1 - hop), 0, 0);
    };
    return OnAxes(object, POSITION, 0, 3, to, seconds, course);
}

Ref<Tween> Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
    // Read when the path is made, not after a delay as for other moves.
    const Vec3 start = object->Position();
    // The size is tested first because an empty list has no front. A single point gets the start
    // before it even when it equals the start, since a curve needs two.
    if (points.size() < 2 || Math::Distance(points.front(), start) > 0) points.insert(points.begin(), start);
    // Only an empty list still has fewer than two points here; it becomes a wait of the same
    // length.
    if (points.size() < 2) return Timer(object, seconds);
    const auto course = [points](Numbers, Numbers, float share) { return Numbers(AlongCurve(points, share), 0); };
    return OnAxes(object, POSITION, 0, 3, points.back(), seconds, course);
}

Ref<Tween> Shake(Ref<SceneObject> object, Vec2 strength, float seconds, int vibrato, float randomness) {
    const int count = SwingCount(seconds, vibrato);
    // A shake along one axis sets off along it; any other in any direction.
    float angle = strength.x == 0 || strength.y == 0 ? Math::AngleOf(strength) : Random::Looks().Range(0.0f, 360.0f);
    std::vector<Vec2> offsets;
    // The swings shrink evenly: four of them have 1, 0.75, 0.5 and 0.25 of the strength.
    for (int left = count; left > 0; --left) {
        offsets.push_back(Math::Heading(angle) * strength * (static_cast<float>(left) / static_cast<float>(count)));
        // Turns about half a circle, so the next offset lies roughly opposite, up to `randomness`
        // degrees off.
        angle += 180 + Random::Looks().Range(-randomness, randomness);
    }
    return Swing(object, std::move(offsets), seconds);
}

Ref<Tween> Punch(Ref<SceneObject> object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec2> offsets;
    for (int i = 0; i < count; ++i) {
        // Swings alternate and fade: four of them at an elasticity of 0.5 have the factors 1,
        // -0.375, 0.5 and -0.125.
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch * (i % 2 == 0 ? left : -left * elasticity));
    }
    return Swing(object, std::move(offsets), seconds);
}

Ref<Tween> Timer(Ref<Entity> target, float seconds) {
    return TweenPlayer::Instance().Start<TimerTween>(target, seconds);
}

// Starts out empty with no length, so it must be filled before the player next advances it, or it
// ends at once.
Ref<TweenSequence> Sequence(Ref<Entity> target) { return TweenPlayer::Instance().Start<TweenSequence>(target); }

Ref<Tween> Start(Ref<Entity> target, Getter get, Setter set, TweenValue to, float seconds) {
    return TweenPlayer::Instance().Start<ValueTween>(target, std::move(get), std::move(set), to, seconds);
}

Ref<Tween> Between(Ref<Entity> target, float from, float to, float seconds, std::function<void(float)> show) {
    const auto set = [show = std::move(show)](TweenValue value) { show(value.As<float>()); };
    return Start(
        target, [from] { return TweenValue(from); }, set, to, seconds);
}

void Stop(Ref<Entity> target) { TweenPlayer::Instance().Stop(target.Get()); }

void StopAll() {
    // Tweens inside a sequence are not in the player's own list; they stop because their sequence
    // does.
    TweenPlayer::Instance().StopIf([](const Tween&) { return true; });
}

bool IsRunning(Ref<Entity> target) { return TweenPlayer::Instance().IsRunning(target.Get()); }

void Update() { TweenPlayer::Instance().Update(); }

}  // namespace Tweens
