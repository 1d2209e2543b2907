#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/content/Node.h"
#include "platform/core/Ref.h"

class SceneObject;

/// What a value that is being loaded may refer to.
struct LoadContext {
    /// The object whose component is being loaded; paths start here. Null for assets and records.
    SceneObject* object = nullptr;
    /// The roots of the scene being built; empty for a template.
    std::span<const std::unique_ptr<SceneObject>> roots;
};

/// Pairs the objects and components of a tree with those of its clone.
class CloneMap {
public:
    void Pair(const Entity& original, Entity& clone);
    void LeaveOut(const Entity& original);
    /// Ends the pairing; handles can be remapped from here on.
    void Seal();
    /// Points a handle into the original tree at the clone instead. A part that was left out gives none.
    void Remap(RefBase& handle) const;

private:
    /// By the original's serial once sealed. A board has tens of thousands of parts; one array, sorted once, spares a
    /// copy an allocation for each of them.
    std::vector<std::pair<std::uint32_t, Entity*>> _counterparts;
};

/// How one C++ type of value is loaded, cloned and stored.
struct ValueType {
    const std::type_info* id;
    std::shared_ptr<void> (*create)();
    void (*load)(void* value, const Node& node, const LoadContext& context);
    void (*copy)(void* to, const void* from, const CloneMap& map);
    Node (*store)(const void* value);
};

/// A field that content or a save can set.
struct FieldInfo {
    std::string name;
    const ValueType* type;
    std::function<void*(void* owner)> locate;
};

/// A method that content can call by name.
struct MethodInfo {
    std::string name;
    std::vector<const ValueType*> parameters;
    std::function<void(Entity& target, std::span<void* const> arguments)> invoke;
};

/// The declared fields and methods of a class, with those of its bases. `object` always points at that very class.
struct TypeInfo {
    /// As content spells it: "Battle.Enemies.WalkEnemy".
    std::string name;
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// For components and assets that are not abstract.
    std::unique_ptr<Entity> (*createEntity)() = nullptr;
    /// For other classes that are not abstract, such as save records.
    std::shared_ptr<void> (*createValue)() = nullptr;
    bool isComponent = false;

    bool IsA(const std::type_info& other) const;
    /// `object` as one of its declared bases, or null.
    void* CastTo(const std::type_info& other, void* object) const;
    /// The overloads of that name, the most derived first.
    std::vector<const MethodInfo*> MethodsNamed(std::string_view method) const;

    /// Sets the fields that the map names; an unknown one is an error.
    void Load(void* object, const Node& map, const LoadContext& context) const;
    void Copy(void* to, const void* from, const CloneMap& map) const;
    Node Store(const void* object) const;
};

/// The registered types.
namespace Types {

using Getter = const TypeInfo& (*)();
bool Register(Getter getter);

/// By full name, or by its last word when only one type ends so. Null when unknown.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& id);
std::span<const TypeInfo* const> All();
/// "Battle.Enemies.WalkEnemy" for any C++ type.
std::string NameOf(const std::type_info& id);

}  // namespace Types
