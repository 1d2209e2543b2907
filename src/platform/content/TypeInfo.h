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
    /// Fields that a type does not declare are passed over rather than refused, in its parts and elements too: a
    /// record saved by a later version of the game may hold some.
    bool skipsUnknownFields = false;
};

/// Pairs the objects and components of a tree with those of its clone while the clone is being made: a part's fields
/// are copied as soon as it exists, so that each original is read once.
class CloneMap {
public:
    CloneMap();
    ~CloneMap();
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;

    void Pair(const Entity& original, Entity& clone);
    void LeaveOut(const Entity& original);
    /// Points a handle into the original tree at the clone instead. A part that was left out gives none. A handle to
    /// a part not met yet is settled by `Finish`, so it must stay where it is until then.
    void Remap(RefBase& handle) const;
    /// Settles the handles to parts that were met after them. No other clone may be begun before this.
    void Finish();

private:
    /// What a part of the original became, kept by the original's slot: one look-up, however large the tree.
    struct Counterpart {
        std::uint32_t serial = 0;
        std::uint32_t map = 0;
        Entity* clone = nullptr;
    };
    struct Unsettled {
        RefBase* handle;
        Entity::Id target;
    };

    static std::vector<Counterpart>& Table();
    Counterpart& Entry(const Entity& original);
    /// False when the target is no part of the tree, or has not been met yet.
    bool Settle(RefBase& handle, Entity::Id target) const;

    std::uint32_t _number;
    bool _finished = false;
    mutable std::vector<Unsettled> _unsettled;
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

    /// Sets the fields that the map names; an unknown one is an error, unless the context skips it.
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
