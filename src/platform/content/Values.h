/*
 * Chooses at compile time how a value of type V is read from a node, copied between objects and
 * written back, by testing the concepts below in a fixed order. `Load`, `Copy` and `Store` call
 * themselves for the contents of containers and optionals, and go through `TypeOf<V>()` for
 * described structs. `TYPE` wraps the three in functions on void pointers, for code that knows a
 * field only by its `ValueType`.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/content/Asset.h"
#include "platform/content/TypeInfo.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

template <class T>
const TypeInfo& TypeOf();

/// Loads, clones and stores the values that a declared field can hold: bool, int, int64, float, string, vectors,
/// colours, enumerations (by name; a list joins flags), handles, `Node`, structs with a `Describe`, types with a
/// `Load(node, context)` of their own (and a `CopyFrom(original, map)` if they hold handles), and vectors, arrays,
/// optionals and maps of these.
namespace Values {

void LoadPlain(bool& value, const Node& node);
void LoadPlain(int& value, const Node& node);
void LoadPlain(std::int64_t& value, const Node& node);
void LoadPlain(float& value, const Node& node);
void LoadPlain(std::string& value, const Node& node);
void LoadPlain(Vec2& value, const Node& node);
void LoadPlain(Vec3& value, const Node& node);
void LoadPlain(Color& value, const Node& node);
void LoadPlain(Node& value, const Node& node);

Node StorePlain(bool value);
Node StorePlain(int value);
Node StorePlain(std::int64_t value);
Node StorePlain(float value);
Node StorePlain(const std::string& value);
Node StorePlain(Vec2 value);
Node StorePlain(Vec3 value);
Node StorePlain(Color value);
Node StorePlain(const Node& value);

int LoadEnum(const Node& node, std::span<const Enumerator> enumerators);
/// What a handle field wants, and how to recognise it.
struct Wanted {
    const std::type_info& type;
    bool isAsset;
    // Stands in for a `dynamic_cast` to the wanted type, which code outside a template cannot
    // write. `LoadHandle` supplies it.
    bool (*accepts)(Entity&);
};
Entity* LoadReference(const Node& node, const LoadContext& context, const Wanted& wanted);
[[noreturn]] void ThrowNotStorable(const std::type_info& type);

// The overloads take non-const references, so no number is converted on the way: an enumeration
// does not bind to `int&` and is left to a later branch.
template <class V>
concept Plain = requires(V& value, const Node& node) {
    LoadPlain(value, node);
};
template <class V>
concept Handle = std::derived_from<V, RefBase>;
template <class V>
concept SelfLoading = requires(V& value, const Node& node, const LoadContext& context) {
    value.Load(node, context);
};
template <class V>
concept Described = requires {
    &V::Describe;
};
template <class V>
concept Optional = std::same_as<V, std::optional<typename V::value_type>>;
template <class V>
concept Keyed = requires {
    typename V::mapped_type;
};
// True for a vector, false for a `std::array`, whose length is part of its type.
template <class V>
concept Resizable = requires(V& value) {
    value.resize(0);
};

template <class T>
void LoadHandle(Ref<T>& handle, const Node& node, const LoadContext& context) {
    const auto accepts = [](Entity& entity) { return dynamic_cast<T*>(&entity) != nullptr; };
    // `LoadReference` returns either null or an entity that `accepts` has passed, so this cast
    // loses nothing, and null clears the handle.
    handle = dynamic_cast<T*>(LoadReference(node, context, {typeid(T), std::derived_from<T, Asset>, accepts}));
}

template <class V>
void Load(V& value, const Node& node, const LoadContext& context = {}) {
    // The order of the branches matters: a string also has `resize` and a `value_type`, and would
    // be read as a list if `Plain` did not catch it first.
    if constexpr (Plain<V>) {
        LoadPlain(value, node);
    } else if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(LoadEnum(node, EnumeratorsOf<V>()));
    } else if constexpr (Handle<V>) {
        LoadHandle(value, node, context);
    } else if constexpr (SelfLoading<V>) {
        value.Load(node, context);
    } else if constexpr (Described<V>) {
        TypeOf<V>().Load(&value, node, context);
    } else if constexpr (Optional<V>) {
        value.reset();
        // A missing node and an explicit none both leave the optional empty.
        if (node && !node.IsNone()) Load(value.emplace(), node, context);
    } else if constexpr (Keyed<V>) {
        value.clear();
        for (const auto& entry : node.Entries()) {
            typename V::key_type key{};
            // Keys are text in the node. Wrapped as a scalar, they load like any value, so a map
            // may have enumeration names as keys, and errors still point to the entry's origin.
            Load(key, Node::Scalar(entry.key, entry.value.Origin()), context);
            Load(value[key], entry.value, context);
        }
    } else {
        const auto items = node.Items();
        if constexpr (Resizable<V>) value.resize(items.size());
        // After a resize this cannot fail, so it concerns fixed lengths only: three items for an
        // `array<int, 2>` give "expected a list of 2".
        if (value.size() != items.size()) node.Fail("expected a list of " + std::to_string(value.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Loads into a local because a `vector<bool>` hands out proxies for its items, and
            // these do not bind to `bool&`.
            typename V::value_type item{};
            Load(item, items[i], context);
            value[i] = std::move(item);
        }
    }
}

/// Reads a node as a value: `Values::Read<Vec2>(node["center"])`.
template <class V>
V Read(const Node& node, const LoadContext& context = {}) {
    V value{};
    Load(value, node, context);
    return value;
}

template <class V>
void Copy(V& to, const V& from, const CloneMap& map) {
    // Comes first because a type with its own `Load` is otherwise plainly assigned below, which
    // would leave the handles inside it without a remap.
    if constexpr (requires { to.CopyFrom(from, map); }) {
        to.CopyFrom(from, map);
    } else if constexpr (Plain<V> || std::is_enum_v<V> || SelfLoading<V> || std::same_as<V, std::vector<bool>>) {
        // A `vector<bool>` is assigned whole, since the item loop at the end cannot bind its
        // proxies.
        to = from;
    } else if constexpr (Handle<V>) {
        to = from;
        map.Remap(to);
    } else if constexpr (Described<V>) {
        TypeOf<V>().Copy(&to, &from, map);
    } else if constexpr (Optional<V>) {
        to.reset();
        if (from) Copy(to.emplace(), *from, map);
    } else if constexpr (Keyed<V>) {
        to.clear();
        for (const auto& [key, item] : from) Copy(to[key], item, map);
    } else {
        if constexpr (Resizable<V>) to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], map);
    }
}

/// Enumerations are stored by number. Handles cannot be stored: a record names what it means.
template <class V>
Node Store(const V& value) {
    if constexpr (Plain<V>) {
        return StorePlain(value);
    } else if constexpr (std::is_enum_v<V>) {
        return StorePlain(static_cast<int>(value));
    } else if constexpr (Handle<V> || SelfLoading<V>) {
        // Fails when called, not when compiled: `TYPE` instantiates `Store` even for types that
        // are only loaded and copied.
        ThrowNotStorable(typeid(V));
    } else if constexpr (Described<V>) {
        return TypeOf<V>().Store(&value);
    } else if constexpr (Optional<V>) {
        return value ? Store(*value) : Node();
    } else if constexpr (Keyed<V>) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, item] : value) entries.push_back({Store(key).Text(), Store(item)});
        return Node::Map(std::move(entries));
    } else {
        std::vector<Node> items;
        // Naming the item type turns the proxies of a `vector<bool>` into real bools, so that
        // `Store` sees a type it knows.
        for (const typename V::value_type& item : value) items.push_back(Store(item));
        return Node::List(std::move(items));
    }
}

// The functions cast without a check, so each pointer must lead to a V, the type recorded by
// `&typeid(V)`. The `shared_ptr<void>` still destroys its value as a V.
template <class V>
inline constexpr ValueType TYPE{
    &typeid(V), []() -> std::shared_ptr<void> { return std::make_shared<V>(); },
    [](void* value, const Node& node, const LoadContext& context) { Load(*static_cast<V*>(value), node, context); },
    [](void* to, const void* from, const CloneMap& map) {
        Copy(*static_cast<V*>(to), *static_cast<const V*>(from), map);
    },
    [](const void* value) { return Store(*static_cast<const V*>(value)); }};

}  // namespace Values
