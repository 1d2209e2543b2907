#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

struct TypeInfo;
template <class T>
class Fields;

/// One piece of a scene object's behaviour. A type that content names, or that is ever cloned, is registered in its
/// .cpp file, and declares its authored fields there; see platform/content/Fields.h.
class Component : public Entity {
public:
    static void Describe(Fields<Component>& fields);

    SceneObject& Object() const { return *_object; }
    std::string Path() const override;
    /// Null for a type that is not registered.
    const TypeInfo* Type() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActive() && !IsDestroyed(); }
    /// Removes this component alone; `Object().Destroy()` removes the whole object.
    void DestroyComponent();

    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }
    template <class T>
    bool Has() const {
        return _object->Has<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ACTIVE_ONLY) const {
        return _object->GetInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetInParents() const {
        return _object->GetInParents<T>();
    }

    /// Runs the routine at once up to its first wait. It ends when the object goes inactive, and does not start on an
    /// inactive one. The handle tests as none once the routine has ended.
    Ref<RunningRoutine> Run(Routine routine);
    /// Harmless for a routine that has ended.
    static void Stop(Ref<RunningRoutine> routine);
    void StopAllRoutines();

protected:
    /// Subscribes a method of this component, or a lambda, until the component next goes inactive.
    template <class... Args, class Self, class Result, class... Params>
    void Listen(Event<Args...>& event, Result (Self::*method)(Params...)) {
        event.AddWhileActive(static_cast<Self*>(this), method);
    }
    template <class... Args, class Self, class Result, class... Params>
    void Listen(Event<Args...>& event, Result (Self::*method)(Params...) const) {
        event.AddWhileActive(static_cast<Self*>(this), method);
    }
    template <class... Args, class Lambda>
    requires std::is_class_v<Lambda>
    void Listen(Event<Args...>& event, Lambda lambda) { event.AddWhileActive(this, std::move(lambda)); }

    /// Content has set the fields of this template or scene. Clones do not hear it: they copy what it made.
    virtual void OnLoaded() {}
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first update or physics step.
    virtual void OnFirstRun() {}
    virtual void OnDeactivated() {}
    /// At the end of the frame of the destruction, for a component that was created.
    virtual void OnDestroyed() {}

    /// For the platform's own components, while active: the object or a parent was moved, turned or scaled.
    virtual void OnMoved() {}
    /// For the platform's own components, while active: the object's layer, scene or chain of parents changed.
    virtual void OnRehomed() {}

private:
    friend class Cloner;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class SceneObject;

    /// The hooks of every frame. These defaults take the component off their list, so that only those who override
    /// one are called; they are private because an override must not call them.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnFixedUpdate();

    /// Runs whichever of the created, active and inactive hooks are due.
    void Refresh();
    void Doom() { MarkDestroyed(); }

    SceneObject* _object = nullptr;
    mutable const TypeInfo* _type = nullptr;
    std::vector<Ref<RunningRoutine>> _routines;
    std::uint8_t _idleHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _hasRun = false;
};

/// Clones the component's object and gives the clone's component of the same type.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return Instantiate(Ref<SceneObject>(original->Object()), placement)->template Get<T>();
}
