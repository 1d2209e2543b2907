#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"

/// The active components of one kind, in the order of their activation. They enter and leave it in their own hooks.
template <class T>
class Roster {
public:
    static void Add(T& member) { Service<Roster>()._members.emplace_back(&member); }
    static void Remove(const T& member) {
        std::erase_if(Service<Roster>()._members, [&member](const Ref<T>& each) { return !each || each == &member; });
    }
    static const std::vector<Ref<T>>& All() { return Service<Roster>()._members; }

private:
    std::vector<Ref<T>> _members;
};
