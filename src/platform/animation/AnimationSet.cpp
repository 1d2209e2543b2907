/*
 * Compiles an authored animation set into parameters, states and transitions that refer to one
 * another by index. OnLoaded reads the declared parameters and the states before any clip, start
 * or transition, because names are looked up in the lists built so far. Written transitions are
 * stored ahead of those made from the states' shorthands, and Animator takes the first that is
 * due, so this order is also their priority. Conditions may add parameters on the way, so the
 * parameter list is complete only after the last one is read.
 */
#include "platform/animation/AnimationSet.h"

#include <sstream>

#include "platform/content/Fields.h"

namespace {

/// A list's items, or the one thing that stands in place of a list.
std::span<const Node> OneOrMany(const Node& node) { return node.IsScalar() ? std::span(&node, 1) : node.Items(); }

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? AnimationSet::NONE : static_cast<int>(found - list.begin());
}

// "hits >= 2" accepts equal and above, so its opposite accepts only below.
AnimationSet::Condition Opposite(AnimationSet::Condition condition) {
    return {condition.parameter, condition.value, !condition.below, !condition.equal, !condition.above};
}

}  // namespace

void AnimationSet::Describe(Fields<AnimationSet>& fields) {
    fields.Add("parameters", &AnimationSet::_parameters)
        .Add("states", &AnimationSet::_states)
        .Add("clips", &AnimationSet::_clips)
        .Add("transitions", &AnimationSet::_transitions)
        .Add("start", &AnimationSet::_start)
        .Add("blend", &AnimationSet::_blendTime);
}
REGISTER_TYPE(AnimationSet);

// The values are indexed like `parameters`. Without conditions it holds at once, which is what a
// transition with just a trigger or atEnd relies on.
bool AnimationSet::Transition::Holds(std::span<const float> values) const {
    return std::ranges::all_of(conditions, [&](const Condition& condition) {
        const float value = values[condition.parameter];
        return value == condition.value ? condition.equal : value < condition.value ? condition.below : condition.above;
    });
}

int AnimationSet::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

int AnimationSet::FindState(std::string_view name) const { return IndexOf(states, name); }

void AnimationSet::OnLoaded() {
    for (const auto& [name, node] : _parameters.Entries()) ReadParameter(name, node);
    for (const auto& [name, node] : _states.Entries()) {
        if (!node.IsNone()) ReadState(name, node);
    }
    // `start` is 0 unless named, and Animator indexes the states with it, so there must be one.
    if (states.empty()) _states.Fail("expected at least one state in " + Name());
    for (const auto& [name, node] : _clips.Entries()) Values::Load(states[RequireState(name, node)].clip, node);
    if (_start) start = RequireState(_start.Text(), _start);

    for (const Node& node : _transitions.Items()) ReadTransition(node);
    // Comes after the start is known, since `while` builds its transitions from and to that state.
    for (const auto& [name, node] : _states.Entries()) {
        if (node.IsMap()) ReadShorthands(FindState(name), node);
    }
}

void AnimationSet::ReadParameter(const std::string& name, const Node& node) {
    using enum ParameterType;
    // The spelling decides the type: "3" makes an Int and "3.0" a Float.
    const std::string& text = node.Text();
    if (text == "trigger") {
        parameters.push_back({name, Trigger});
    } else if (text == "true" || text == "false") {
        parameters.push_back({name, Bool, static_cast<float>(node.Bool())});
    } else {
        parameters.push_back({name, text.find('.') == std::string::npos ? Int : Float, node.Float()});
    }
}

void AnimationSet::ReadState(const std::string& name, const Node& node) {
    State& state = states.emplace_back(State{.name = name, .blendTime = _blendTime});
    if (node.IsScalar()) return Values::Load(state.clip, node);
    node.AllowOnly({"clip", "on", "while", "next", "final", "speed", "speedBy", "blend"});
    if (node["clip"]) Values::Load(state.clip, node["clip"]);
    if (node["final"]) state.isFinal = node["final"].Bool();
    if (node["speed"]) state.speed = node["speed"].Float();
    // Animator::StateLength divides by the speed.
    if (state.speed <= 0) node.Fail("expected a speed above 0");
    // Conditions have not been read yet, so the parameter must be declared in the set itself; one
    // that a condition would add is still unknown.
    if (node["speedBy"]) state.speedParameter = RequireParameter(node["speedBy"].Text(), node);
    if (node["blend"]) state.blendTime = node["blend"].Float();
}

void AnimationSet::ReadTransition(const Node& node) {
    node.AllowOnly({"from", "to", "when", "atEnd"});
    Transition transition{.to = RequireState(node.Require("to").Text(), node)};
    for (const Node& from : OneOrMany(node["from"])) transition.from.push_back(RequireState(from.Text(), from));
    if (node["atEnd"]) transition.atEnd = node["atEnd"].Bool();
    ReadConditions(node["when"], ParameterType::Trigger, transition);
    // Animator::Settle looks up triggers with clipHasEnded false, so a transition with both a
    // trigger and atEnd could not become due.
    if (transition.atEnd && (transition.trigger != NONE || transition.from.empty())) {
        node.Fail("expected atEnd to come with a from and without a trigger");
    }
    transitions.push_back(std::move(transition));
}

void AnimationSet::ReadShorthands(int state, const Node& node) {
    const auto given = [&](std::string_view key) { return node[key] && !node[key].IsNone(); };
    if (given("on")) {
        // Each cause gets a transition of its own from any state, so one of them is enough. The
        // conditions of a `when` share a transition and must hold together.
        for (const Node& cause : OneOrMany(node["on"])) {
            Transition transition{.to = state};
            ReadCondition(cause, ParameterType::Trigger, transition);
            transitions.push_back(std::move(transition));
        }
    }
    if (given("while")) {
        // The way in needs all conditions at once, but the way back needs just one to fail, so it
        // takes one transition per condition. With "running" and "not hurt", the state is left for
        // the start when running is 0 or hurt is not.
        Transition there{.from = {start}, .to = state};
        ReadConditions(node["while"], ParameterType::Bool, there);
        // A trigger has no value whose opposite could lead back.
        if (there.trigger != NONE) node.Fail("expected no trigger after while");
        for (const Condition& condition : there.conditions) {
            transitions.push_back({.from = {state}, .to = start, .conditions = {Opposite(condition)}});
        }
        transitions.push_back(std::move(there));
    }
    if (given("next")) {
        transitions.push_back({.from = {state}, .to = RequireState(node["next"].Text(), node), .atEnd = true});
    }
}

void AnimationSet::ReadConditions(const Node& node, ParameterType undeclared, Transition& transition) {
    for (const Node& condition : OneOrMany(node)) ReadCondition(condition, undeclared, transition);
}

/// Reads "name", "not name" or "name >= 2". A bare name that was not declared becomes a parameter of type `undeclared`.
void AnimationSet::ReadCondition(const Node& node, ParameterType undeclared, Transition& transition) {
    std::istringstream words(node.Text());
    std::string first, second, third;
    words >> first >> second >> third;

    if (second.empty()) {
        if (FindParameter(first) == NONE) parameters.push_back({first, undeclared});
        const int parameter = FindParameter(first);
        // A declared type outweighs `undeclared`. The other types accept both sides of 0, so any
        // value but 0 counts as true.
        if (parameters[parameter].type == ParameterType::Trigger) {
            transition.trigger = parameter;
        } else {
            transition.conditions.push_back({.parameter = parameter, .below = true, .above = true});
        }
    } else if (first == "not") {
        transition.conditions.push_back({.parameter = RequireParameter(second, node), .equal = true});
    } else {
        static constexpr std::string_view COMPARISONS[] = {"<", "<=", "==", "!=", ">=", ">"};
        if (std::ranges::count(COMPARISONS, second) == 0) node.Fail("expected a comparison such as \"hits >= 2\"");
        // The sides are read from the operator's first and last characters: ">=" sets above and
        // equal. "!=" ends in '=' too, so it is set apart.
        const bool differs = second == "!=";
        transition.conditions.push_back({.parameter = RequireParameter(first, node),
                                         .value = Node::Scalar(third, node.Origin()).Float(),
                                         .below = differs || second.front() == '<',
                                         .equal = !differs && second.back() == '=',
                                         .above = differs || second.front() == '>'});
    }
}

int AnimationSet::RequireParameter(std::string_view name, const Node& where) const {
    const int parameter = FindParameter(name);
    if (parameter == NONE) where.Fail("expected a declared parameter, not " + std::string(name));
    return parameter;
}

int AnimationSet::RequireState(std::string_view name, const Node& where) const {
    const int state = FindState(name);
    if (state == NONE) where.Fail("expected a state of " + Name() + ", not " + std::string(name));
    return state;
}
