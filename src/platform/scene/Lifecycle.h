#pragma once

#include <array>

#include "platform/scene/Component.h"

/// Calls the hooks of the active components frame by frame, and releases what was destroyed.
class Lifecycle {
public:
    enum class Hook { UPDATE, LATE_UPDATE, FIXED_UPDATE };
    static constexpr std::uint8_t BitOf(Hook hook) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(hook));
    }

    /// Takes on a component for its present activation.
    void Enlist(Component& component);
    void RunFirstRuns();
    /// Pending first runs go ahead.
    void Run(Hook hook);

    void ReleaseLater(SceneObject& object) { _destroyedObjects.emplace_back(object); }
    void ReleaseLater(Component& component) { _destroyedComponents.emplace_back(component); }
    void DestroyAt(SceneObject& object, double time) { _doomed.push_back({object, time}); }
    void ReleaseDestroyed();

private:
    struct Entry {
        Ref<Component> component;
        std::uint32_t activation;

        /// Null once that activation is over.
        Component* Current() const;
    };
    struct Doom {
        Ref<SceneObject> object;
        double time;
    };

    void AddToHooks(const Entry& entry);
    void DestroyDoomed();
    static void Call(Component& component, Hook hook);
    static void SayFarewell(Component& component);
    static void SayFarewell(SceneObject& object);

    std::vector<Entry> _awaitingFirstRun;
    std::array<std::vector<Entry>, 3> _hooked;
    std::vector<Doom> _doomed;
    std::vector<Ref<SceneObject>> _destroyedObjects;
    std::vector<Ref<Component>> _destroyedComponents;
};
