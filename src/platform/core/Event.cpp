/*
 * Stores the subscriptions behind an event and calls those still current. Lapsed ones are skipped
 * when the event is raised and erased later, when AddHandler sweeps the list.
 */
#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/Guard.h"

struct EventBase::Subscription {
    Entity::Id owner;
    Span span;
    std::uint32_t activation;
    MethodKey key;
    Invoker invoke;

    bool IsCurrent() const {
        const Entity* entity = Entity::Resolve(owner);
        // Switching the owner off and on again changes its activation, so a subscription for one
        // activation stays lapsed.
        return entity && !entity->IsDestroyed() && (span == Span::UNTIL_REMOVED || entity->Activation() == activation);
    }
    bool BelongsTo(const Entity& entity) const { return owner.serial == entity.Identity().serial; }
};

bool EventBase::HasListeners() const {
    return std::ranges::any_of(_handlers, [](const auto& handler) { return handler->IsCurrent(); });
}

void EventBase::RemoveAll(const Entity* owner) {
    std::erase_if(_handlers, [owner](const auto& handler) { return handler->BelongsTo(*owner); });
}

void EventBase::AddHandler(const Entity& owner, Span span, const MethodKey& key, Invoker invoker) {
    // Sweeping only when the list has doubled keeps a board full of subscribing pegs linear.
    if (_handlers.size() >= _pruneAt) {
        std::erase_if(_handlers, [](const auto& handler) { return !handler->IsCurrent(); });
        // While every handler stays current, sweeps come at sizes 0, 1, 3 and 7.
        _pruneAt = 2 * _handlers.size() + 1;
    }
    _handlers.push_back(std::make_shared<Subscription>(
        Subscription{owner.Identity(), span, owner.Activation(), key, std::move(invoker)}));
}

void EventBase::RemoveHandler(const Entity& owner, const MethodKey& key) {
    const auto latest = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const auto& handler) {
        return handler->BelongsTo(owner) && handler->key == key && handler->IsCurrent();
    });
    // The base of a reverse iterator lies one past its element, hence the step back.
    if (latest != _handlers.rend()) _handlers.erase(std::prev(latest.base()));
}

void EventBase::RaiseWith(void* arguments) const {
    // Shared ownership keeps each handler alive even if one of them clears or changes the list
    // during the raise.
    std::vector<std::shared_ptr<const Subscription>> snapshot;
    std::ranges::copy_if(_handlers, std::back_inserter(snapshot), [](const auto& each) { return each->IsCurrent(); });
    for (const auto& handler : snapshot) {
        // An earlier handler may have ended this owner, so it is resolved again. Guard lets the
        // remaining handlers run after one throws a std::exception.
        if (const Entity* owner = Entity::Resolve(handler->owner)) Guard(owner, [&] { handler->invoke(arguments); });
    }
}
