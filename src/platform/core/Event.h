#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "platform/core/Ref.h"

/// The list of handlers behind every `Event`, whatever its arguments.
class EventBase {
public:
    bool HasListeners() const;
    /// Removes every handler of one owner.
    void RemoveAll(const Entity* owner);
    void Clear() { _handlers.clear(); }

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using Invoker = std::function<void(void* arguments)>;
    enum class Span { UNTIL_REMOVED, THIS_ACTIVATION };

    void AddHandler(const Entity& owner, Span span, const MethodKey& key, Invoker invoker);
    void RemoveHandler(const Entity& owner, const MethodKey& key);
    void RaiseWith(void* arguments) const;

    template <class Handler>
    static MethodKey KeyOf(const Handler& handler) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof key);
            std::memcpy(key.data(), &handler, sizeof handler);
        }
        return key;
    }

private:
    struct Subscription;
    std::vector<std::shared_ptr<const Subscription>> _handlers;
    std::size_t _pruneAt = 0;
};

/// The one event type. Handlers run in subscription order over a snapshot, and drop out with their owner, so a
/// class-wide event needs no resetting. A handler is a method of its owner or a lambda, and takes either all of the
/// event's arguments or none. Components mostly subscribe with `Listen`.
template <class... Args>
class Event : public EventBase {
public:
    /// Subscribes until removed, or until the owner is destroyed.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Subscribe(owner, std::move(handler), Span::UNTIL_REMOVED);
    }

    /// Subscribes until the owner is next switched off.
    template <class Owner, class Handler>
    void AddWhileActive(Owner* owner, Handler handler) {
        Subscribe(owner, std::move(handler), Span::THIS_ACTIVATION);
    }

    /// Takes away one subscription of the method, if there is any.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Entity* owner, Method method) { RemoveHandler(*owner, KeyOf(method)); }

    /// Raises the event.
    void operator()(Args... args) const {
        Arguments arguments{args...};
        RaiseWith(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler, Span span) {
        const MethodKey key = KeyOf(handler);
        AddHandler(*owner, span, key, [owner, handler = std::move(handler)](void* arguments) mutable {
            std::apply([&](Args&... args) { Deliver(owner, handler, args...); }, *static_cast<Arguments*>(arguments));
        });
    }

    template <class Owner, class Handler>
    static void Deliver([[maybe_unused]] Owner* owner, Handler& handler, [[maybe_unused]] Args&... args) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                handler(args...);
            } else {
                handler();
            }
        } else if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) {
            (owner->*handler)(args...);
        } else {
            (owner->*handler)();
        }
    }
};
