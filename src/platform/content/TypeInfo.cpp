/*
 * Implements the run-time description of classes: loading, copying and storing objects field by
 * field, the remapping of handles while a tree is cloned, and the registry that finds types by
 * name or id. Operations on an object walk from a class to its bases and adjust the object pointer
 * at each step. Cloning goes through one static table indexed by entity slot, so one `CloneMap`
 * may be open at a time, from its construction until `Finish` or its destruction. Types must be
 * registered before the first look-up, which builds the registry.
 */
#include "platform/content/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace {
/// Each map has its own number, so the table never needs clearing; 0 is no map's.
std::uint32_t lastMap = 0;
bool mapOpen = false;
}  // namespace

CloneMap::CloneMap() : _number(++lastMap) {
    // When this throws, the destructor does not run, so the flag stays set for the map that is
    // already open.
    if (std::exchange(mapOpen, true)) throw std::logic_error("a clone was begun while another was being made");
}

CloneMap::~CloneMap() {
    // After `Finish` the flag may already belong to another map, so it is cleared here just for a
    // map that was abandoned, for instance by an exception.
    if (!_finished) mapOpen = false;
}

std::vector<CloneMap::Counterpart>& CloneMap::Table() {
    static std::vector<Counterpart> table;
    return table;
}

CloneMap::Counterpart& CloneMap::Entry(const Entity& original) {
    const Entity::Id id = original.Identity();
    auto& table = Table();
    // Grows by half and 64 more, so slot 100 gives 214 entries. Growing moves the table, so a
    // returned reference is good until the next call.
    if (id.slot >= table.size()) table.resize(id.slot + id.slot / 2 + 64);
    // Overwrites whatever an earlier map left in the slot and resets the clone to null, which by
    // itself marks the part as left out.
    return table[id.slot] = {.serial = id.serial, .map = _number};
}

void CloneMap::Pair(const Entity& original, Entity& clone) { Entry(original).clone = &clone; }

void CloneMap::LeaveOut(const Entity& original) { Entry(original); }

bool CloneMap::Settle(RefBase& handle, Entity::Id target) const {
    const auto& table = Table();
    if (target.slot >= table.size()) return false;
    const Counterpart& counterpart = table[target.slot];
    // The number rules out entries of earlier maps, and the serial rules out another entity that
    // has used the same slot.
    if (counterpart.map != _number || counterpart.serial != target.serial) return false;
    if (!counterpart.clone) {
        handle = {};
        return true;
    }
    // Original and clone have the same class, so the part that the handle points at lies at the same offset in both.
    const auto offset = static_cast<char*>(handle._pointer) - reinterpret_cast<char*>(Entity::Resolve(target));
    handle._pointer = reinterpret_cast<char*>(counterpart.clone) + offset;
    handle._id = counterpart.clone->Identity();
    return true;
}

void CloneMap::Remap(RefBase& handle) const {
    // The target is kept beside the handle's address for `Finish` to try again. Empty handles need
    // nothing.
    if (handle && !Settle(handle, handle._id)) _unsettled.push_back({&handle, handle._id});
}

void CloneMap::Finish() {
    // Handles that still find no counterpart point outside the tree and keep their original
    // target.
    for (const auto& [handle, target] : _unsettled) Settle(*handle, target);
    _unsettled.clear();
    _finished = true;
    mapOpen = false;
}

namespace {

bool LoadField(const TypeInfo& type, void* object, const Node::Entry& entry, const LoadContext& context) {
    // The class itself is searched before its bases, so its own field wins over an inherited one
    // of the same name.
    const auto field = std::ranges::find(type.fields, entry.key, &FieldInfo::name);
    if (field == type.fields.end()) return type.base && LoadField(*type.base, type.toBase(object), entry, context);
    field->type->load(field->locate(object), entry.value, context);
    return true;
}

std::vector<std::string_view> FieldNames(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) names.push_back(field.name);
    }
    return names;
}

}  // namespace

bool TypeInfo::IsA(const std::type_info& other) const { return *id == other || (base && base->IsA(other)); }

void* TypeInfo::CastTo(const std::type_info& other, void* object) const {
    // The pointer is converted level by level, because a base may lie at another address than the
    // class derived from it.
    if (*id == other) return object;
    return base ? base->CastTo(other, toBase(object)) : nullptr;
}

std::vector<const MethodInfo*> TypeInfo::MethodsNamed(std::string_view method) const {
    std::vector<const MethodInfo*> found;
    for (const TypeInfo* level = this; level; level = level->base) {
        for (const MethodInfo& each : level->methods) {
            if (each.name == method) found.push_back(&each);
        }
    }
    return found;
}

void TypeInfo::Load(void* object, const Node& map, const LoadContext& context) const {
    // Fields are set in the order of the map, not of their declaration, and those it does not name
    // keep their values.
    for (const auto& entry : map.Entries()) {
        if (LoadField(*this, object, entry, context) || context.skipsUnknownFields) continue;
        entry.value.Fail(fmt::format("{} has no field \"{}\"; expected one of {}", name, entry.key,
                                     fmt::join(FieldNames(*this), ", ")));
    }
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& map) const {
    // `toBase` and `locate` take plain pointers for reading and writing alike; the source is
    // handed to `copy` as const again.
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(to), toBase(source), map);
    for (const FieldInfo& field : fields) field.type->copy(field.locate(to), field.locate(source), map);
}

Node TypeInfo::Store(const void* object) const {
    std::vector<Node::Entry> entries;
    void* part = const_cast<void*>(object);
    for (const TypeInfo* level = this; level; level = level->base) {
        for (const FieldInfo& field : level->fields)
            entries.push_back({field.name, field.type->store(field.locate(part))});
        // `part` must move along with `level`, since the fields of a base are located from the
        // base's own address.
        if (level->base) part = level->toBase(part);
    }
    return Node::Map(std::move(entries));
}

namespace Types {

namespace {

// Initialized at compile time, so it is ready when static initializers in other files call
// `Register`, in whatever order they run.
constinit std::vector<Getter> getters;

/// Built on first use, when every file has registered its types.
struct Registry {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;

    Registry() {
        for (const Getter getter : getters) all.push_back(&getter());
        // The order of registration depends on the order of initialization across files; sorting
        // makes `All()` independent of it.
        std::ranges::sort(all, {}, &TypeInfo::name);
        for (const TypeInfo* type : all) {
            byId[*type->id] = type;
            const auto lastWord = std::string_view(type->name).substr(type->name.rfind('.') + 1);
            const auto [entry, isFirst] = byName.emplace(lastWord, type);
            // A last word shared by two types maps to null and so counts as unknown: with
            // "A.Enemy" and "B.Enemy", "Enemy" finds neither.
            if (!isFirst) entry->second = nullptr;
        }
        // Full names are entered last, so a type named just "Enemy" is found even when others end
        // in that word.
        for (const TypeInfo* type : all) byName[type->name] = type;
    }
};

const Registry& TheRegistry() {
    static const Registry registry;
    return registry;
}

template <class Map, class Key>
const TypeInfo* LookUp(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

void Replace(std::string& text, std::string_view old, std::string_view replacement) {
    // The search restarts from the beginning each time, so the replacement must not contain `old`,
    // or the loop would not end.
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old))
        text.replace(at, old.size(), replacement);
}

}  // namespace

bool Register(Getter getter) {
    getters.push_back(getter);
    return true;
}

const TypeInfo* Find(std::string_view name) { return LookUp(TheRegistry().byName, name); }
const TypeInfo* Find(const std::type_info& id) { return LookUp(TheRegistry().byId, std::type_index(id)); }
std::span<const TypeInfo* const> All() { return TheRegistry().all; }

std::string NameOf(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : id.name();
    // This must come before the colons are replaced, or the pattern would no longer match.
    // "Battle::(anonymous namespace)::Walker" becomes "Battle.Walker".
    Replace(name, "(anonymous namespace)::", "");
    Replace(name, "::", ".");
    return name;
}

}  // namespace Types
