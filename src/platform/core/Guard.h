#pragma once

#include <exception>

#include "platform/core/Ref.h"

void ReportAbandoned(const Entity* owner, const std::exception& failure);

/// Runs game code on behalf of `owner`. A failure abandons that code and is logged; the frame goes on.
template <class Action>
void Guard(const Entity* owner, Action&& action) {
    const Entity::Id id = owner ? owner->Identity() : Entity::Id{};
    try {
        action();
    } catch (const std::exception& failure) {
        ReportAbandoned(Entity::Resolve(id), failure);
    }
}
