/*
 * Turns blueprints into scene objects in separate passes. `MakeTree` and `MakeChildren` call each
 * other down the tree and note each new component with its fields in `_made`; `LoadFields` then
 * fills them in, and must come after all the trees are made.
 */
#include "platform/content/ObjectBuilder.h"

std::unique_ptr<SceneObject> ObjectBuilder::MakeTree(const Blueprint& blueprint) {
    auto object = std::make_unique<SceneObject>(blueprint.name);
    object->_tag = blueprint.tag;
    object->_layer = blueprint.layer;
    object->_activeSelf = blueprint.active;
    object->_localPosition = blueprint.position;
    object->_localRotation = blueprint.rotation;
    object->_localScale = blueprint.scale;
    for (const auto& part : blueprint.components) AddComponent(*object, part);
    for (auto& child : MakeChildren(blueprint)) object->Adopt(std::move(child));
    return object;
}

std::vector<std::unique_ptr<SceneObject>> ObjectBuilder::MakeChildren(const Blueprint& parent) {
    std::vector<std::unique_ptr<SceneObject>> children;
    for (const Blueprint& child : parent.children) {
        if (child.copies.empty()) children.push_back(MakeTree(child));
        // Each offset makes a full tree of its own. "Crate" at x = 1 with offsets (0, 0) and (2,
        // 0) gives "Crate 1" at x = 1 and "Crate 2" at x = 3.
        for (std::size_t i = 0; i < child.copies.size(); ++i) {
            SceneObject& copy = *children.emplace_back(MakeTree(child));
            copy._name = fmt::format("{} {}", child.name, i + 1);
            copy._localPosition += Vec3(child.copies[i], 0);
        }
    }
    return children;
}

void ObjectBuilder::AddComponent(SceneObject& object, const Blueprint::Part& part) {
    if (!part.type->createEntity)
        part.fields.Fail(fmt::format("{} is abstract; expected a class derived from it", part.type->name));
    std::unique_ptr<Component> component(static_cast<Component*>(part.type->createEntity().release()));
    component->_type = part.type;
    _usedTypes.insert(part.type);
    // Keeps the address of the blueprint's fields, not a copy.
    _made.emplace_back(&object.Hold(std::move(component)), &part.fields);
}

void ObjectBuilder::LoadFields(std::span<const std::unique_ptr<SceneObject>> roots) {
    for (const auto& [component, fields] : _made) {
        // The cast to `void*` yields the address of the most derived object, which is what the
        // type's `Load` expects.
        component->_type->Load(dynamic_cast<void*>(component), *fields, {&component->Object(), roots});
    }
    // A second loop, so that `OnLoaded` finds the fields of the other components set too. Its
    // exceptions gain the component's path and the place of its fields.
    for (const auto& [component, fields] : _made) {
        try {
            component->OnLoaded();
        } catch (const std::exception& failure) {
            fields->Fail(fmt::format("{}: {}", component->Path(), failure.what()));
        }
    }
}
