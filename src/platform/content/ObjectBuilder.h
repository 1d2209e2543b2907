#pragma once

#include <set>

#include "platform/content/Blueprint.h"
#include "platform/scene/Component.h"

/// Makes objects from blueprints: first every object and component, so that references find them, then their fields.
class ObjectBuilder {
public:
    /// `usedTypes` gains the type of every component made.
    explicit ObjectBuilder(std::set<const TypeInfo*>& usedTypes) : _usedTypes(usedTypes) {}

    /// The blueprint must outlive the builder.
    std::unique_ptr<SceneObject> MakeTree(const Blueprint& blueprint);
    std::vector<std::unique_ptr<SceneObject>> MakeChildren(const Blueprint& parent);
    /// `roots` are the scene's, if these objects are a scene.
    void LoadFields(std::span<const std::unique_ptr<SceneObject>> roots = {});

private:
    void AddComponent(SceneObject& object, const Blueprint::Part& part);

    std::set<const TypeInfo*>& _usedTypes;
    std::vector<std::pair<Component*, const Node*>> _made;
};
