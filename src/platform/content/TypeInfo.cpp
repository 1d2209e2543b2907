#include "platform/content/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

void CloneMap::Pair(const Entity& original, Entity& clone) {
    _counterparts.emplace_back(original.Identity().serial, &clone);
}

void CloneMap::LeaveOut(const Entity& original) { _counterparts.emplace_back(original.Identity().serial, nullptr); }

void CloneMap::Seal() {
    // A tree is mostly made in order, so this is usually sorted already.
    const auto bySerial = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::ranges::is_sorted(_counterparts, bySerial)) std::ranges::stable_sort(_counterparts, bySerial);
}

void CloneMap::Remap(RefBase& handle) const {
    const auto found =
        std::ranges::lower_bound(_counterparts, handle._id.serial, {}, [](const auto& pair) { return pair.first; });
    if (found == _counterparts.end() || found->first != handle._id.serial) return;
    Entity* clone = found->second;
    if (!clone) {
        handle = {};
        return;
    }
    // Original and clone have the same class, so the part that the handle points at lies at the same offset in both.
    const auto offset = static_cast<char*>(handle._pointer) - reinterpret_cast<char*>(handle.Target());
    handle._pointer = reinterpret_cast<char*>(clone) + offset;
    handle._id = clone->Identity();
}

namespace {

bool LoadField(const TypeInfo& type, void* object, const Node::Entry& entry, const LoadContext& context) {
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
    for (const auto& entry : map.Entries()) {
        if (LoadField(*this, object, entry, context)) continue;
        entry.value.Fail(fmt::format("{} has no field \"{}\"; expected one of {}", name, entry.key,
                                     fmt::join(FieldNames(*this), ", ")));
    }
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& map) const {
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
        if (level->base) part = level->toBase(part);
    }
    return Node::Map(std::move(entries));
}

namespace Types {

namespace {

constinit std::vector<Getter> getters;

/// Built on first use, when every file has registered its types.
struct Registry {
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;

    Registry() {
        for (const Getter getter : getters) all.push_back(&getter());
        std::ranges::sort(all, {}, &TypeInfo::name);
        for (const TypeInfo* type : all) {
            byId[*type->id] = type;
            const auto lastWord = std::string_view(type->name).substr(type->name.rfind('.') + 1);
            const auto [entry, isFirst] = byName.emplace(lastWord, type);
            if (!isFirst) entry->second = nullptr;
        }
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
    Replace(name, "(anonymous namespace)::", "");
    Replace(name, "::", ".");
    return name;
}

}  // namespace Types
