/*
 * Keeps a component's hooks in step with its enabled switch, its object's active state and its
 * destruction. SetEnabled, DestroyComponent and the scene object lead to Refresh, which compares
 * the wanted state with `_running` and calls the hooks that are due. RoutineScheduler drives the
 * routines started here, while `_routines` keeps handles so that they can be ended together.
 */
#include "platform/scene/Component.h"

#include "platform/content/Fields.h"
#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineScheduler.h"

void Component::Describe(Fields<Component>& fields) {
    fields.Add("enabled", &Component::_enabled).Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const { return fmt::format("{} ({})", _object->Path(), Entity::Path()); }

const TypeInfo* Component::Type() const {
    if (!_type) _type = Types::Find(typeid(*this));
    return _type;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) Refresh();
}

void Component::DestroyComponent() {
    if (IsDestroyed()) return;
    // The mark comes before Refresh, which then sees an inactive component: it may call
    // OnDeactivated, but no longer OnCreated.
    MarkDestroyed();
    Service<Lifecycle>().ReleaseLater(*this);
    StopAllRoutines();
    Refresh();
}

void Component::Refresh() {
    // A disabled component on an active object is created too. The flag is set before the hook, so
    // a nested Refresh cannot create twice.
    if (!_created && _object->IsActive() && !IsDestroyed()) {
        _created = true;
        Guard(this, [this] { OnCreated(); });
    }
    // Asked only after OnCreated, which may have disabled or destroyed the component.
    if (_running == IsActiveAndEnabled()) return;

    _running = !_running;
    if (_running) {
        Service<Lifecycle>().Enlist(*this);
        Guard(this, [this] { OnActivated(); });
    } else {
        EndActivation();
        Guard(this, [this] { OnDeactivated(); });
    }
}

Ref<RunningRoutine> Component::Run(Routine routine) {
    if (!_object->IsActive() || IsDestroyed()) return nullptr;
    const auto running = Service<RoutineScheduler>().Start(*this, std::move(routine));
    std::erase(_routines, nullptr);
    _routines.push_back(running);
    running->Resume();
    return running;
}

void Component::Stop(Ref<RunningRoutine> routine) {
    if (routine) routine->End();
}

void Component::StopAllRoutines() {
    for (const auto& routine : _routines) Stop(routine);
    _routines.clear();
}

void Component::OnUpdate() { _idleHooks |= Lifecycle::BitOf(Lifecycle::Hook::UPDATE); }
void Component::OnLateUpdate() { _idleHooks |= Lifecycle::BitOf(Lifecycle::Hook::LATE_UPDATE); }
void Component::OnFixedUpdate() { _idleHooks |= Lifecycle::BitOf(Lifecycle::Hook::FIXED_UPDATE); }
