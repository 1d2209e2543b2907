/*
 * Runs an animation set's state machine for one object and drives a Rig with the result. Triggers
 * and changed values are recorded when they are set and raise `_needsSettling`; Update and CatchUp
 * later hand them to Settle, which looks for due transitions and enters their states. Entering a
 * state restarts the clock and passes the clip and blend time to the rig. Update also advances
 * time, fires events and poses, in that order, whereas CatchUp leaves time and events alone.
 */
#include "platform/animation/Animator.h"

#include <utility>

#include "platform/animation/AnimationSystem.h"
#include "platform/content/Call.h"
#include "platform/content/Fields.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

constexpr int NONE = AnimationSet::NONE;

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("animations", &Animator::_animations)
        .Add("speed", &Animator::speed)
        .Add("unscaledTime", &Animator::unscaledTime)
        .Add("_rig", &Animator::_rig)
        .Method("Trigger", &Animator::TriggerFromContent)
        .Method("Restart", &Animator::Restart);
}
REGISTER_TYPE(Animator);

void Animator::SetAnimations(Ref<AnimationSet> animations) {
    if (animations == _animations) return;
    _animations = animations;
    Restart();
}

void Animator::Restart() {
    _isStarted = true;
    _triggers.clear();
    _values.clear();
    _state = NONE;
    _rig.CutNext();
    if (!_animations) return Begin(nullptr, 0);
    for (const auto& parameter : _animations->parameters) _values.push_back(parameter.initial);
    // With nothing held before, an any-state transition whose conditions are true from the outset
    // counts as news at the first settling.
    _heldBefore.assign(_animations->transitions.size(), false);
    Enter(_animations->start);
}

bool Animator::HasParameter(std::string_view name) const {
    return _animations && _animations->FindParameter(name) != NONE;
}

bool Animator::HasParameter(std::string_view name, ParameterType type) const {
    return HasParameter(name) && _animations->parameters[_animations->FindParameter(name)].type == type;
}

void Animator::Trigger(std::string_view name) {
    if (!HasParameter(name, ParameterType::Trigger)) return;
    EnsureStarted();
    const int trigger = _animations->FindParameter(name);
    // A repeated trigger is kept once and moves to the back: [1, 2] becomes [2, 1] after setting 1
    // again.
    std::erase(_triggers, trigger);
    _triggers.push_back(trigger);
    _needsSettling = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!HasParameter(name)) return;
    EnsureStarted();
    if (std::exchange(_values[_animations->FindParameter(name)], value) != value) _needsSettling = true;
}

float Animator::GetFloat(std::string_view name) const {
    if (!HasParameter(name)) return 0;
    const int parameter = _animations->FindParameter(name);
    return _isStarted ? _values[parameter] : _animations->parameters[parameter].initial;
}

std::string_view Animator::StateName() const {
    const AnimationSet::State* state = CurrentState();
    return state ? std::string_view(state->name) : std::string_view();
}

float Animator::StateLength() const {
    const AnimationSet::State* state = CurrentState();
    const Ref<AnimationClip> clip = state ? state->clip : _clip;
    return clip ? clip->Length() / (state ? state->speed : 1) : 0;
}

float Animator::NormalizedTime() const {
    if (StateLength() == 0) return 1;
    // `_time` already includes the speeds, so it is divided by the clip's own length: 3 seconds
    // into a 2-second clip is 1.5.
    return _clip ? static_cast<float>(_time / _clip->Length()) : 0;
}

bool Animator::IsInTransition() const { return _needsSettling && (!_triggers.empty() || FindDue(NONE, false)); }

void Animator::Play(std::string_view name) {
    EnsureStarted();
    const int state = _animations ? _animations->FindState(name) : NONE;
    if (state == NONE) return Log::Error("{} has no animation state {}", Path(), name);
    Enter(state);
}

void Animator::PlayClip(Ref<AnimationClip> clip) {
    EnsureStarted();
    // Without a state no `from` list can match, so of the transitions only those from any state
    // can lead out of the clip.
    _state = NONE;
    Begin(clip, 0);
}

void Animator::OnActivated() {
    if (!std::exchange(_isListed, true)) AnimationSystem::Enlist(*this);
}

void Animator::EnsureStarted() {
    if (!_isStarted) Restart();
}

const AnimationSet::State* Animator::CurrentState() const {
    if (!_animations) return nullptr;
    const int state = _isStarted ? _state : _animations->start;
    return state == NONE ? nullptr : &_animations->states[state];
}

/// A clip that has run out gives way only in the next frame, so that the rules can see it at its end.
void Animator::Update() {
    EnsureStarted();
    // `_time` is not wrapped for a loop, so a looping clip counts as ended from its first full
    // pass on.
    const bool clipHasEnded = !_clip || _time >= _clip->Length();
    if (_needsSettling || clipHasEnded) Settle(clipHasEnded);
    Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed);
    FireEvents();
    // An event handler may have switched the animator off.
    if (IsActiveAndEnabled()) Pose();
}

void Animator::CatchUp() {
    EnsureStarted();
    if (!_needsSettling) return;
    Settle(false);
    Pose();
}

void Animator::Settle(bool clipHasEnded) {
    if (!_animations) return;
    for (const int trigger : std::exchange(_triggers, {})) {
        const Transition* due = FindDue(trigger, false);
        if (!due) continue;
        Enter(due->to);
        // The end belonged to the clip that was just left.
        clipHasEnded = false;
    }

    // Must come before `_heldBefore` is refreshed, or conditions that have just come true would
    // look old. The lookups in the loop below come after it, so any-state transitions are no
    // longer news there and only `from` transitions carry on.
    const Transition* due = FindDue(NONE, clipHasEnded);
    if (_needsSettling) {
        const auto& transitions = _animations->transitions;
        for (std::size_t i = 0; i < transitions.size(); ++i) _heldBefore[i] = transitions[i].Holds(_values);
    }
    // One state may lead straight on to the next; the limit ends a circle of them.
    for (std::size_t hops = 0; due && hops < _animations->states.size(); ++hops) {
        Enter(due->to);
        due = FindDue(NONE, false);
    }
    _needsSettling = false;
}

const Animator::Transition* Animator::FindDue(int trigger, bool clipHasEnded) const {
    if (!_animations) return nullptr;
    const AnimationSet::State* state = CurrentState();
    const auto& transitions = _animations->transitions;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const Transition& transition = transitions[i];
        if (transition.trigger != trigger || (transition.atEnd && !clipHasEnded)) continue;
        if (transition.from.empty()) {
            // A trigger is news in itself. Otherwise the conditions must have come true since the
            // last settling, or a lasting "health < 1" would pull the figure back to its state
            // again and again.
            const bool isNews = trigger != NONE || (!_heldBefore[i] && transition.to != _state);
            if (!isNews || (state && state->isFinal)) continue;
        } else if (std::ranges::count(transition.from, _state) == 0) {
            continue;
        }
        if (transition.Holds(_values)) return &transition;
    }
    return nullptr;
}

void Animator::Enter(int state) {
    _state = state;
    // The new state's own transitions may already hold.
    _needsSettling = true;
    Begin(CurrentState()->clip, CurrentState()->blendTime);
}

void Animator::Begin(Ref<AnimationClip> clip, float blendTime) {
    _clip = clip;
    _time = 0;
    _eventsFired = 0;
    _rig.Begin(clip, blendTime);
}

void Animator::Advance(float seconds) {
    // Blending runs forward even when a negative speed plays the clip backwards, and the state's
    // speed does not shorten it.
    _rig.AdvanceBlend(std::abs(seconds));
    if (const AnimationSet::State* state = CurrentState()) {
        seconds *= state->speed * (state->speedParameter == NONE ? 1 : _values[state->speedParameter]);
    }
    _time += seconds;
}

/// Reads the clip anew for each event, since a handler may have begun another.
void Animator::FireEvents() {
    while (_clip && !_clip->Events().empty() && IsActiveAndEnabled()) {
        const int count = static_cast<int>(_clip->Events().size());
        // The count runs on over the passes: with 3 events and 7 fired, the next is event 1 of
        // pass 2, both counted from 0.
        const int pass = _eventsFired / count;
        const AnimationClip::Cue& event = _clip->Events()[_eventsFired % count];
        if ((pass > 0 && !_clip->Loops()) || static_cast<double>(pass) * _clip->Length() + event.time > _time) return;
        ++_eventsFired;
        Guard(this, [&] { Call::Send(Object(), event.method); });
        // The count was at least 1 before the call, so 0 means that the handler began a clip,
        // whose events wait for the next Update.
        if (_eventsFired == 0) return;
    }
}

void Animator::Pose() {
    double time = _time;
    // Floor also wraps negative time: with a length of 2, 5 becomes 1 and -0.5 becomes 1.5.
    if (_clip && _clip->Loops()) time -= std::floor(time / _clip->Length()) * _clip->Length();
    _rig.Pose(Object(), static_cast<float>(time));
}
