#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/content/Asset.h"
#include "platform/content/Node.h"

enum class ParameterType { Trigger, Bool, Int, Float };

/// The states of a figure, each with its clip, and the parameters that lead from one to another.
class AnimationSet : public Asset {
public:
    static constexpr int NONE = -1;

    struct Parameter {
        std::string name;
        ParameterType type;
        float initial = 0;
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip{};
        float speed = 1;
        int speedParameter = NONE;
        float blendTime = 0;
        bool isFinal = false;  ///< Left only by a transition that names it.
    };

    /// Holds when the parameter lies on one of the accepted sides of `value`.
    struct Condition {
        int parameter = NONE;
        float value = 0;
        bool below = false;
        bool equal = false;
        bool above = false;
    };

    struct Transition {
        bool Holds(std::span<const float> values) const;

        std::vector<int> from{};  ///< Empty for any state.
        int to = NONE;
        int trigger = NONE;
        std::vector<Condition> conditions{};
        bool atEnd = false;
    };

    static void Describe(Fields<AnimationSet>& fields);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;  ///< The first that is due wins.
    int start = 0;

private:
    void OnLoaded() override;

    void ReadParameter(const std::string& name, const Node& node);
    void ReadState(const std::string& name, const Node& node);
    void ReadTransition(const Node& node);
    void ReadShorthands(int state, const Node& node);
    void ReadConditions(const Node& node, ParameterType undeclared, Transition& transition);
    void ReadCondition(const Node& node, ParameterType undeclared, Transition& transition);
    int RequireParameter(std::string_view name, const Node& where) const;
    int RequireState(std::string_view name, const Node& where) const;

    Node _parameters;
    Node _states;
    Node _clips;
    Node _transitions;
    Node _start;
    float _blendTime = 0.08f;
};
