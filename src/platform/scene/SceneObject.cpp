/*
 * Builds the tree of objects, in which a parent or scene owns its children through unique
 * pointers, and carries changes through it. Changes of activity go in two steps: SpreadActive
 * updates `_active` down the tree and collects the affected components, then RunDueHooks refreshes
 * them. Moves go through Reattach, which detaches the object, lets the new owner adopt it,
 * restores its world placement if asked and tells the components. Destroy marks the tree and
 * queues it for Lifecycle, which frees it later.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Guard.h"
#include "platform/core/Service.h"
#include "platform/core/Time.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto made = std::make_unique<SceneObject>(std::move(name));
    SceneObject& object = parent ? parent->Adopt(std::move(made)) : Scenes::Active()->Adopt(std::move(made));
    object.RefreshActive();
    return object;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer) TellRunning(&Component::OnRehomed);
}

void SceneObject::TellRunning(void (Component::*hook)()) {
    // By index, as a hook may attach components and make the vector grow.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_running) (*_components[i].*hook)();
    }
}

// Life

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// The whole tree changes before any hook runs, so that hooks find their neighbours.
void SceneObject::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    RunDueHooks(changed);
}

void SceneObject::RunDueHooks(const std::vector<Component*>& components) {
    // Refresh looks at the present state again, so a change made by an earlier hook counts. The
    // plain pointers hold because destroying only marks, and freeing waits for ReleaseDestroyed.
    for (Component* component : components) component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
    // A root is active only in a scene, so a tree outside one stays inactive whatever its own
    // switch says.
    const bool active = _activeSelf && !IsDestroyed() && (_parent ? _parent->_active : _scene != nullptr);
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) {
        // Going inactive ends the routines even of a disabled component; disabling alone does not.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActive(changed);
}

void SceneObject::RequireLive(std::string_view action) const {
    if (IsTemplate()) throw std::logic_error(fmt::format("cannot {} the template {}", action, Path()));
}

void SceneObject::Destroy() {
    if (IsDestroyed()) return;
    RequireLive("destroy");
    MarkTreeDestroyed();
    // Only the top is queued, as farewell and freeing both reach the rest of the tree from it.
    Service<Lifecycle>().ReleaseLater(*this);
    RefreshActive();
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : _components) component->Doom();
    for (const auto& child : _children) child->MarkTreeDestroyed();
}

void SceneObject::DestroyAfter(float seconds) {
    RequireLive("destroy");
    Service<Lifecycle>().DestroyAt(*this, Time::Now() + seconds);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : Children()) child->Destroy();
}

void SceneObject::KeepAcrossScenes() { MoveToScene(Scenes::Kept()); }

Ref<Scene> SceneObject::GetScene() const { return _scene; }

void SceneObject::MoveToScene(Ref<Scene> scene) { Reattach(nullptr, &*scene, Keep::WORLD); }

// Family

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) { Reattach(parent.Get(), _scene, keep); }

void SceneObject::Reattach(SceneObject* parent, Scene* scene, Keep keep) {
    // Nothing to do for the same parent, or for a root that stays in its scene.
    if (IsDestroyed() || (parent == _parent && (parent || scene == _scene))) return;
    // An inner object of a template may change parents, but a template's root cannot move and its
    // parts cannot become roots.
    if (!parent || !_parent) RequireLive("move");
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own descendant");

    // Read before detaching, while the old parents still determine them.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    if (parent) {
        parent->Adopt(Detach());
    } else {
        scene->Adopt(Detach());
    }
    NotifyMoved();
    if (keep == Keep::WORLD) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        const auto relative = [&](int axis) {
            // A world scale of 6 under a parent of 3 gives a local 2. Under a zero scale no factor
            // would do, so the local one stays.
            return outer[axis] == 0 ? _localScale[axis] : scale[axis] / outer[axis];
        };
        SetLocalScale({relative(0), relative(1), relative(2)});
        SetRotation(rotation);
        SetPosition(position);
    }
    NotifyRehomed();
    RefreshActive();
    // The destroyed parent marked its tree before this object joined, so the object must be
    // destroyed by itself.
    if (parent && parent->IsDestroyed()) Destroy();
}

void SceneObject::NotifyRehomed() {
    TellRunning(&Component::OnRehomed);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyRehomed();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->SetScene(_scene);
    return *_children.emplace_back(std::move(child));
}

void SceneObject::SetScene(Scene* scene) {
    _scene = scene;
    _worldStale = true;
    for (const auto& child : _children) child->SetScene(scene);
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::Siblings() const {
    if (_parent) return &_parent->_children;
    return _scene ? &_scene->_roots : nullptr;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = *Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Taken out before the erase, which would otherwise delete the object. The caller now owns the
    // tree, and `_scene` keeps its old value until an Adopt.
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    ForEachChild([&](SceneObject& child) { children.emplace_back(child); });
    return children;
}

int SceneObject::ChildCount() const {
    return static_cast<int>(std::ranges::count_if(_children, [this](const auto& child) { return Counts(*child); }));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    for (const auto& child : _children) {
        // The index counts down on counted children only; a negative one finds none.
        if (Counts(*child) && index-- == 0) return child.get();
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (!Counts(*child) || child->_name != path.substr(0, slash)) continue;
        // For "Arm/Hand" the first counted child named "Arm" decides: if it has no "Hand", a later
        // "Arm" is not tried.
        return slash == std::string_view::npos ? Ref<SceneObject>(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (!Counts(*child)) continue;
        if (child->_name == name) return child.get();
        if (const auto deeper = child->FindDescendant(name)) return deeper;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) return 0;
    const auto place = std::ranges::find(*siblings, this, &std::unique_ptr<SceneObject>::get);
    return static_cast<int>(
        std::count_if(siblings->begin(), place, [this](const auto& each) { return Counts(*each); }));
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    SceneObject* parent = _parent;
    auto self = Detach();
    _parent = parent;
    // The object is already out of the list. Index 1 among A, B, C passes A, stops at B and
    // inserts before it; an index too large ends up last, a negative one first.
    const auto place = std::ranges::find_if(*siblings, [&](const auto& each) { return Counts(*each) && index-- <= 0; });
    siblings->insert(place, std::move(self));
    TellRunning(&Component::OnRehomed);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Components

Component& SceneObject::Hold(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Held first, because Refresh reads `_object` and a hook may look for the component on its
    // object.
    Component& attached = Hold(std::move(component));
    attached.Refresh();
    return attached;
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Counts(*_components[i])) visit(*_components[i]);
    }
}

Component* SceneObject::FindComponent(const std::function<bool(Component&)>& accept, Scope scope) const {
    for (const auto& component : _components) {
        if (Counts(*component) && accept(*component)) return component.get();
    }
    if (scope == Scope::SELF) return nullptr;
    if (scope == Scope::PARENTS) return _parent ? _parent->FindComponent(accept, scope) : nullptr;
    for (const auto& child : _children) {
        // The child's own switch is tested, not `_active`, so an inactive starting object or
        // parent does not hide its children.
        if (!Counts(*child) || (scope == Scope::ACTIVE_CHILDREN && !child->_activeSelf)) continue;
        if (Component* found = child->FindComponent(accept, scope)) return found;
    }
    return nullptr;
}
