#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Component;
class Scene;

/// Whether a search looks into children that are switched off. The object asked is always looked at.
enum class Search { ACTIVE_ONLY, INCLUDE_INACTIVE };
/// Which placement an object keeps when it changes its parent.
enum class Keep { WORLD, LOCAL };

/// A thing in a scene: a name, a place, children, and the components that make it what it is. A template is a scene
/// object that lies in no scene; it answers queries, but is never active.
class SceneObject final : public Entity {
public:
    /// Makes an empty, active object under a parent, or else in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Life

    /// The object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, under parents that are, in a scene, and not destroyed.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Switches the object and its children off at once; they stay readable until the frame ends.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// Makes the object a root that outlives scene loads.
    void KeepAcrossScenes();
    bool IsTemplate() const { return _scene == nullptr; }
    Ref<Scene> GetScene() const;
    /// Makes the object a root of another scene.
    void MoveToScene(Ref<Scene> scene);

    // Family. Destroyed children no longer count.

    Ref<SceneObject> Parent() const { return _parent; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WORLD);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const;
    /// None when out of range.
    Ref<SceneObject> Child(int index) const;
    /// A direct child, or a deeper one by "Arm/Hand".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Visits the children without copying their list; the visit must not move or remove any.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (Counts(*_children[i])) visit(*_children[i]);
        }
    }

    /// Visits the components without copying their list; the visit must not add or remove any.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    // Place. Rotations are about z, in degrees; z only orders the drawing.

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    /// In [0, 360).
    float Rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(_localRotation + degrees); }
    Vec2 Right() const { return Math::Heading(Rotation()); }
    /// A zero direction leaves the rotation as it is.
    void SetRight(Vec2 direction);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    /// From the object's own plane to the world.
    const Affine& ToWorld() const { return World().map; }
    /// How far from its stepped position a moving body, with all its children, is drawn in this frame.
    Vec2 DrawOffset() const;
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }

    // Components. Lookups match base classes and interfaces, and give none when nothing matches.

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }
    /// Runs the component's created and active hooks, if the object is active.
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FindComponent(Is<T>, Scope::SELF));
    }
    template <class T>
    bool Has() const {
        return FindComponent(Is<T>, Scope::SELF) != nullptr;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ACTIVE_ONLY) const {
        return dynamic_cast<T*>(FindComponent(Is<T>, ScopeOf(search)));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return dynamic_cast<T*>(FindComponent(Is<T>, Scope::PARENTS));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Collect<T>(Scope::SELF);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ACTIVE_ONLY) const {
        return Collect<T>(ScopeOf(search));
    }

private:
    friend class Cloner;
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;

    enum class Scope { SELF, ACTIVE_CHILDREN, ALL_CHILDREN, PARENTS };
    struct WorldPlace {
        Affine map;
        float z = 0;
        float rotation = 0;
    };

    static Scope ScopeOf(Search search) {
        return search == Search::ACTIVE_ONLY ? Scope::ACTIVE_CHILDREN : Scope::ALL_CHILDREN;
    }
    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    template <class T>
    std::vector<Ref<T>> Collect(Scope scope) const {
        std::vector<Ref<T>> found;
        const auto add = [&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
            return false;
        };
        FindComponent(add, scope);
        return found;
    }
    Component* FindComponent(const std::function<bool(Component&)>& accept, Scope scope) const;
    /// What was destroyed on its own is out of sight, but a destroyed tree stays whole.
    bool Counts(const Entity& part) const { return !part.IsDestroyed() || IsDestroyed(); }

    const WorldPlace& World() const;
    void NotifyMoved();
    void NotifyRehomed();
    void TellRunning(void (Component::*hook)());

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    Component& Hold(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Reattach(SceneObject* parent, Scene* scene, Keep keep);
    void SetScene(Scene* scene);
    void RequireLive(std::string_view action) const;
    void MarkTreeDestroyed();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    static void RunDueHooks(const std::vector<Component*>& components);

    std::string _name;
    std::string _tag;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    float _localRotation = 0;
    Vec2 _drawOffset{0, 0};
    mutable WorldPlace _world;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _active = false;
    int _layer = 0;
};

/// Where and how `Instantiate` makes its clone. Give only what matters: `{.parent = row}`, `{.position = at}`.
struct Placement {
    /// Under a parent the clone keeps the original's local place, unless a position is given.
    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<float> rotation;
    /// For a clone without a parent; the active scene otherwise.
    Ref<Scene> scene;
    /// Leaves out the child objects and components of the original for which it is true.
    std::function<bool(const Entity&)> omit;
    /// Sees the finished clone before any of its hooks has run.
    std::function<void(SceneObject&)> prepare;
};

/// Clones a template or a live object. An active clone has run its created and active hooks when this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});
