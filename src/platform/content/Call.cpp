/*
 * Turns a call written in content into a method bound to a target, and runs it later. Load finds
 * the target and hands over to the constructor, which collects candidates by name and keeps the
 * first that TryBind accepts. The arguments are either stored at that point or left to be taken
 * from the caller's offers when the call runs. Send skips the binding and calls straight away.
 */
#include "platform/content/Call.h"

#include "platform/content/Fields.h"
#include "platform/core/Guard.h"

namespace {

const MethodInfo SET_ACTIVE{"SetActive", {&Values::TYPE<bool>}, [](Entity& target, std::span<void* const> arguments) {
                                static_cast<SceneObject&>(target).SetActive(*static_cast<bool*>(arguments[0]));
                            }};

struct Candidate {
    Entity* target;
    const MethodInfo* method;
};

// For an object, its own SetActive comes first, then the methods of its components in component
// order. The methods of one component stay next to each other, which Send relies on. Any other
// entity is searched alone.
std::vector<Candidate> CandidatesOn(Entity& target, std::string_view name) {
    std::vector<Candidate> candidates;
    const auto addMethodsOf = [&](Entity& owner) {
        const TypeInfo* type = Types::Find(typeid(owner));
        if (!type) return;
        for (const MethodInfo* method : type->MethodsNamed(name)) candidates.push_back({&owner, method});
    };
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        if (name == SET_ACTIVE.name) candidates.push_back({&target, &SET_ACTIVE});
        for (const auto& component : object->GetAll<Component>()) addMethodsOf(*component);
    } else {
        addMethodsOf(target);
    }
    return candidates;
}

}  // namespace

Call::Call(Entity& target, const Node& method, const Node& arguments, const LoadContext& context) {
    auto candidates = CandidatesOn(target, method.Text());
    if (candidates.empty()) method.Fail(fmt::format("{} declares no method \"{}\"", target.Path(), method.Text()));
    // Without arguments, an overload that needs none goes before one that would take the event's.
    std::stable_partition(candidates.begin(), candidates.end(), [&](const Candidate& each) {
        return each.method->parameters.size() == arguments.Items().size();
    });

    std::string problem =
        fmt::format("{}: \"{}\" does not take {} arguments", method.Where(), method.Text(), arguments.Items().size());
    // A candidate that throws does not end the search, since a later overload may still take the
    // arguments. If none does, the last such error replaces the message about the count.
    for (const Candidate& candidate : candidates) {
        try {
            if (TryBind(*candidate.target, *candidate.method, arguments, context)) return;
        } catch (const ContentError& error) {
            problem = error.what();
        }
    }
    throw ContentError(problem);
}

bool Call::TryBind(Entity& target, const MethodInfo& method, const Node& arguments, const LoadContext& context) {
    const auto given = arguments.Items();
    // An empty list fits any method here, because the event may supply the values; whether it does
    // only shows when the call runs.
    if (!given.empty() && given.size() != method.parameters.size()) return false;
    // An earlier candidate may have thrown halfway through its arguments and left some behind.
    _arguments.clear();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const ValueType& type = *method.parameters[i];
        type.load(_arguments.emplace_back(type.create()).get(), given[i], context);
    }
    _target = target;
    _method = &method;
    return true;
}

void Call::Load(const Node& node, const LoadContext& context) {
    const bool isShort = node.IsScalar();
    if (!isShort) node.AllowOnly({"call", "on", "with"});
    const auto target =
        !isShort && node["on"] ? Values::Read<Ref<Entity>>(node["on"], context) : Ref<Entity>(context.object);
    if (!target) node.Fail("expected \"on\" to name what is called");
    *this = isShort ? Call(*target, node, {}, context) : Call(*target, node.Require("call"), node["with"], context);
}

void Call::CopyFrom(const Call& original, const CloneMap& map) {
    _target = original._target;
    map.Remap(_target);
    // Set before the loop below, which takes the parameter types from it.
    _method = original._method;
    _arguments.clear();
    for (std::size_t i = 0; i < original._arguments.size(); ++i) {
        const ValueType& type = *_method->parameters[i];
        type.copy(_arguments.emplace_back(type.create()).get(), original._arguments[i].get(), map);
    }
}

void Call::operator()(std::span<const Offer> offers) const {
    if (!_target) return;
    Guard(_target.Get(), [&] {
        std::vector<void*> arguments;
        for (std::size_t i = 0; i < _method->parameters.size(); ++i) {
            // Offers match by position and exact type, without conversion: an offered int and
            // float serve a method that takes one int, but not one that takes one float. Surplus
            // offers are ignored.
            const bool isOffered = i < offers.size() && *offers[i].type == *_method->parameters[i]->id;
            if (_arguments.empty() && !isOffered)
                throw ContentError(_method->name + " was bound without its arguments");
            arguments.push_back(_arguments.empty() ? offers[i].value : _arguments[i].get());
        }
        _method->invoke(*_target, arguments);
    });
}

bool Call::Send(SceneObject& object, std::string_view method) {
    const Entity* lastCalled = nullptr;
    for (const Candidate& candidate : CandidatesOn(object, method)) {
        if (!candidate.method->parameters.empty() || candidate.target == lastCalled) continue;
        // Keeps a second overload without parameters from running on the same component, and
        // doubles as the result.
        lastCalled = candidate.target;
        Guard(candidate.target, [&] { candidate.method->invoke(*candidate.target, {}); });
    }
    return lastCalled != nullptr;
}
