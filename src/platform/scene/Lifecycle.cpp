/*
 * Keeps lists of active components for the three frame hooks and drives the stages of their lives.
 * Enlist puts a component in the first-run queue, or straight into the hook lists if it has had
 * its first run; Run empties that queue before it calls its hook. Entries whose activation is over
 * are skipped, and erased after the pass. Destroyed things wait in queues until ReleaseDestroyed
 * says farewell to them and frees them.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/core/Guard.h"
#include "platform/core/Time.h"

Component* Lifecycle::Entry::Current() const {
    Component* target = component.Get();
    return target && target->Activation() == activation ? target : nullptr;
}

void Lifecycle::Enlist(Component& component) {
    const Entry entry{component, component.Activation()};
    if (component._hasRun) {
        AddToHooks(entry);
    } else {
        _awaitingFirstRun.push_back(entry);
    }
}

void Lifecycle::AddToHooks(const Entry& entry) {
    for (const Hook hook : {Hook::UPDATE, Hook::LATE_UPDATE, Hook::FIXED_UPDATE}) {
        if (!(entry.component->_idleHooks & BitOf(hook))) _hooked[static_cast<std::size_t>(hook)].push_back(entry);
    }
}

void Lifecycle::RunFirstRuns() {
    // A first run may activate further components, which queue up for another round.
    while (!_awaitingFirstRun.empty()) {
        for (const Entry& entry : std::exchange(_awaitingFirstRun, {})) {
            Component* component = entry.Current();
            if (!component) continue;
            // Set before the hook, so that a component reactivated from within it does not get a
            // second first run.
            component->_hasRun = true;
            AddToHooks(entry);
            Guard(component, [component] { component->OnFirstRun(); });
        }
    }
}

void Lifecycle::Run(Hook hook) {
    RunFirstRuns();
    auto& entries = _hooked[static_cast<std::size_t>(hook)];
    // The count is taken beforehand and entries are reached by index, because a hook may enlist
    // components and make the vector grow; those wait for the next call.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (Component* component = entries[i].Current()) Guard(component, [&] { Call(*component, hook); });
    }
    std::erase_if(entries, [hook](const Entry& entry) {
        const Component* component = entry.Current();
        return !component || (component->_idleHooks & BitOf(hook));
    });
}

void Lifecycle::Call(Component& component, Hook hook) {
    switch (hook) {
        case Hook::UPDATE: return component.OnUpdate();
        case Hook::LATE_UPDATE: return component.OnLateUpdate();
        case Hook::FIXED_UPDATE: return component.OnFixedUpdate();
    }
}

void Lifecycle::DestroyDoomed() {
    for (const Doom& doom : std::exchange(_doomed, {})) {
        if (!doom.object) continue;
        if (Time::Now() >= doom.time) {
            doom.object->Destroy();
        } else {
            _doomed.push_back(doom);
        }
    }
}

void Lifecycle::ReleaseDestroyed() {
    DestroyDoomed();
    // A destroyed hook may destroy more.
    while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
        const auto components = std::exchange(_destroyedComponents, {});
        const auto objects = std::exchange(_destroyedObjects, {});
        // All farewells come before any freeing, so that an OnDestroyed hook can still reach the
        // others of its batch.
        for (const auto& component : components) {
            if (component) SayFarewell(*component);
        }
        for (const auto& object : objects) {
            if (object) SayFarewell(*object);
        }
        for (const auto& component : components) {
            if (!component) continue;
            std::erase_if(component->Object()._components, [&](const auto& held) { return component == held.get(); });
        }
        for (const auto& object : objects) {
            // Detach returns the ownership, and dropping it here frees the object with its tree.
            if (object) object->Detach();
        }
    }
}

void Lifecycle::SayFarewell(Component& component) {
    // Clearing the flag gives one OnDestroyed even to a component destroyed alone and then again
    // with its object.
    if (std::exchange(component._created, false)) Guard(&component, [&] { component.OnDestroyed(); });
}

void Lifecycle::SayFarewell(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) SayFarewell(*object._components[i]);
    for (std::size_t i = 0; i < object._children.size(); ++i) SayFarewell(*object._children[i]);
}
