/*
 * Builds the copy apart from any scene, and hands it to its parent or scene only when it is
 * complete. `CloneMap` pairs each original with its copy as the walk goes on, and records what was
 * left out. `Finish` has to wait for the end of the walk, since a field may refer to a part that
 * is copied later. A failure during the walk therefore leaves no half-made tree in the scene.
 */
#include "platform/content/TypeInfo.h"
#include "platform/scene/Scene.h"

/// Copies a tree of objects part by part, each with its declared fields; handles to parts met later are settled once
/// the whole tree exists.
class Cloner {
public:
    static Ref<SceneObject> Clone(const SceneObject& original, const Placement& placement) {
        Cloner cloner(placement);
        auto made = cloner.Copy(original);
        cloner._map.Finish();
        made->_name += "(Clone)";
        // Under a new parent the local values stay as they are, and so count from that parent.
        if (!placement.parent) TakeWorldPlace(*made, original);

        const Ref<Scene> scene = placement.scene ? placement.scene : Scenes::Active();
        SceneObject& clone =
            placement.parent ? placement.parent->Adopt(std::move(made)) : scene->Adopt(std::move(made));
        // These come after adoption, and so replace the place taken from the original.
        if (placement.position) clone.SetPosition(*placement.position);
        if (placement.rotation) clone.SetRotation(*placement.rotation);
        if (placement.prepare) placement.prepare(clone);
        // Comes last, so that it sees what `prepare` has changed.
        clone.RefreshActive();
        return clone;
    }

private:
    explicit Cloner(const Placement& placement) : _omit(placement.omit) {}

    static void TakeWorldPlace(SceneObject& clone, const SceneObject& original) {
        // Without a parent, local values are world values. An original at (2, 0) under a plain
        // parent at (10, 0) gives a clone at (12, 0).
        if (!original._parent) return;
        clone._localPosition = original.Position();
        clone._localRotation = original.Rotation();
        clone._localScale = original.WorldScale();
    }

    std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
        auto clone = std::make_unique<SceneObject>(original._name);
        // Paired before its parts are copied, so the map already knows the owner when they are
        // reached.
        _map.Pair(original, *clone);
        clone->_tag = original._tag;
        clone->_layer = original._layer;
        clone->_activeSelf = original._activeSelf;
        clone->_localPosition = original._localPosition;
        clone->_localRotation = original._localRotation;
        clone->_localScale = original._localScale;

        for (const auto& component : original._components) {
            if (IsWanted(original, *component)) {
                clone->Hold(Copy(*component));
            } else {
                _map.LeaveOut(*component);
            }
        }
        for (const auto& child : original._children) {
            if (IsWanted(original, *child)) {
                // The list owns the child; `_parent` only points back and must be set here, as
                // `Copy` does not know the parent.
                clone->_children.emplace_back(Copy(*child))->_parent = clone.get();
            } else {
                LeaveOut(*child);
            }
        }
        return clone;
    }

    std::unique_ptr<Component> Copy(const Component& original) {
        const TypeInfo* type = original.Type();
        if (!type) throw std::logic_error(original.Path() + " cannot be cloned, because its type is not registered");
        // Owned again at once, so nothing leaks if a later step throws.
        std::unique_ptr<Component> clone(static_cast<Component*>(type->createEntity().release()));
        clone->_type = type;
        clone->_idleHooks = original._idleHooks;
        _map.Pair(original, *clone);
        // The casts to void give the address of the whole object, even where `Component` is not at
        // its start.
        type->Copy(dynamic_cast<void*>(clone.get()), dynamic_cast<const void*>(&original), _map);
        return clone;
    }

    bool IsWanted(const SceneObject& owner, const Entity& part) const {
        // With no `_omit` given, `Counts` alone decides.
        return owner.Counts(part) && !(_omit && _omit(part));
    }

    // Goes through the whole branch, so that the map hears of each object and component in it and
    // not just of its root.
    void LeaveOut(const SceneObject& object) {
        _map.LeaveOut(object);
        for (const auto& component : object._components) _map.LeaveOut(*component);
        for (const auto& child : object._children) LeaveOut(*child);
    }

    // Refers to the caller's `Placement`, so a cloner must not outlive the call to `Clone`.
    const std::function<bool(const Entity&)>& _omit;
    CloneMap _map;
};

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    return Cloner::Clone(*original, placement);
}
