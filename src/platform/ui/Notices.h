#pragma once

#include "platform/core/Guard.h"
#include "platform/scene/Component.h"

/// Delivers the interface's notices to the listeners on an object.
namespace Notices {

template <class Listener>
bool Hears(const SceneObject& object) {
    for (const auto& listener : object.GetAll<Listener>()) {
        if (listener.template As<Component>()->IsActiveAndEnabled()) return true;
    }
    return false;
}

/// The object itself or its nearest parent that listens; none when none does.
template <class Listener>
Ref<SceneObject> NearestHearer(Ref<SceneObject> object) {
    while (object && !Hears<Listener>(*object)) object = object->Parent();
    return object;
}

/// Tells the active, enabled listeners. An object that is gone is harmless.
template <class Listener, class... Params, class... Args>
void Send(Ref<SceneObject> object, void (Listener::*notice)(Params...), const Args&... args) {
    if (!object) return;
    for (const auto& listener : object->GetAll<Listener>()) {
        const auto component = listener.template As<Component>();
        if (component->IsActiveAndEnabled()) Guard(component.Get(), [&] { (*listener.*notice)(args...); });
    }
}

/// The same, but also to an object that has been switched off or destroyed.
template <class Listener>
void SendParting(Ref<SceneObject> object, void (Listener::*notice)()) {
    if (!object) return;
    for (const auto& listener : object->GetAll<Listener>()) {
        const auto component = listener.template As<Component>();
        if (component->IsEnabled()) Guard(component.Get(), [&] { (*listener.*notice)(); });
    }
}

}  // namespace Notices
