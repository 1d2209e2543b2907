#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/core/Event.h"

/// A call of a declared method, written in content and checked when it is loaded:
///
///     Resume                                    a method of a component on the same object
///     { call: Resume, on: PauseMenu }           ... on another object, or on an asset
///     { call: SetActive, on: Panel, with: [false] }
///
/// Every object takes `SetActive`, and every component `SetEnabled` (`on: "Panel:Image"` picks one).
class Call {
public:
    /// A value that the caller offers to a method whose content gives none.
    struct Offer {
        const std::type_info* type;
        void* value;
    };

    Call() = default;
    /// Binds the method of that name on an asset, a component, or the first component of an object that has it.
    Call(Entity& target, const Node& method, const Node& arguments, const LoadContext& context);

    void Load(const Node& node, const LoadContext& context);
    void CopyFrom(const Call& original, const CloneMap& map);
    /// Does nothing when the target is gone.
    void operator()(std::span<const Offer> offers = {}) const;

    /// Calls the method without arguments on every component of the object that declares it; false when none does.
    static bool Send(SceneObject& object, std::string_view method);

private:
    bool TryBind(Entity& target, const MethodInfo& method, const Node& arguments, const LoadContext& context);

    Ref<Entity> _target;
    const MethodInfo* _method = nullptr;
    std::vector<std::shared_ptr<void>> _arguments;
};

/// An event that is also a declared field: content binds one call or a list of them. Those run first, survive `Clear`,
/// and receive the event's arguments when content gives them none.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        const std::array<Call::Offer, sizeof...(Args)> offers{Call::Offer{&typeid(Args), &args}...};
        for (const Call& call : _calls) call(offers);
        Event<Args...>::operator()(args...);
    }

    void Load(const Node& node, const LoadContext& context) {
        _calls.clear();
        for (const Node& item : node.IsList() ? node.Items() : std::span(&node, 1)) {
            _calls.emplace_back().Load(item, context);
        }
    }

    void CopyFrom(const BoundEvent& original, const CloneMap& map) {
        // Room for all at once: the handles of a clone must stay where they were copied until it is finished.
        _calls.clear();
        _calls.reserve(original._calls.size());
        for (const Call& call : original._calls) _calls.emplace_back().CopyFrom(call, map);
    }

private:
    std::vector<Call> _calls;
};
