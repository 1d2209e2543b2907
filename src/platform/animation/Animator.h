#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/AnimationSet.h"
#include "platform/animation/Rig.h"
#include "platform/scene/Component.h"

/// Plays an `AnimationSet` on its object and that object's descendants; docs/content/animation.md tells how one is
/// written. It runs without a window too. While inactive it keeps its state and fires no events.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Ref<AnimationSet> Animations() const { return _animations; }
    /// A different set starts from its first state, with its own parameters at their defaults.
    void SetAnimations(Ref<AnimationSet> animations);

    // Parameters. An unknown name is ignored, and reads as zero.

    bool HasParameter(std::string_view name) const;
    bool HasParameter(std::string_view name, ParameterType type) const;
    /// Takes effect by the end of the frame; a trigger that leads nowhere from the state then current is dropped.
    void Trigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    // The current state.

    /// Empty without a set, and while a lone clip plays.
    std::string_view StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    /// Seconds for one pass of the state's clip, at the state's own speed.
    float StateLength() const;
    /// Passes played so far. It grows past 1, and is 1 for a state without a length.
    float NormalizedTime() const;
    /// From a trigger, or a change of a parameter that leads somewhere, until the new state is current.
    bool IsInTransition() const;

    /// Enters the state at once, from its start. An unknown one is an error.
    void Play(std::string_view state);
    /// Plays a clip outside the states. It is over when `NormalizedTime` has reached 1.
    void PlayClip(Ref<AnimationClip> clip);
    /// Goes back to the first state and the parameters' defaults, as an object taken from a pool may need.
    void Restart();

    float speed = 1;
    /// Goes on while the game is paused.
    bool unscaledTime = false;

private:
    friend class AnimationSystem;
    using Transition = AnimationSet::Transition;

    void OnActivated() override;

    void TriggerFromContent(const std::string& name) { Trigger(name); }

    void Update();
    void CatchUp();
    void Settle(bool clipHasEnded);
    const Transition* FindDue(int trigger, bool clipHasEnded) const;
    void Enter(int state);
    void Begin(Ref<AnimationClip> clip, float blendTime);
    void Advance(float seconds);
    void FireEvents();
    void Pose();
    /// The set's parameters and first state are taken on first use, whichever hook that comes from.
    void EnsureStarted();
    const AnimationSet::State* CurrentState() const;

    Ref<AnimationSet> _animations;
    Rig _rig;

    bool _isStarted = false;
    bool _isListed = false;
    bool _needsSettling = false;
    std::vector<float> _values;
    std::vector<int> _triggers;
    std::vector<bool> _heldBefore;  ///< For each transition, whether its conditions held when last settled.
    int _state = AnimationSet::NONE;
    Ref<AnimationClip> _clip;
    double _time = 0;
    int _eventsFired = 0;
};
