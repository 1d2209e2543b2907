/*
 * Builds the description of an object by laying content entries over what it already holds. Apply
 * first takes over a base, if one is named, then the entry's plain keys, mirroring, components and
 * children, so later steps can refine what earlier ones set. Children go through Apply in turn,
 * which makes the whole tree work by the same rules. Shorthand keys end up in ApplyComponent, just
 * like the entries under components.
 */
#include "platform/content/Blueprint.h"

#include "platform/content/Patterns.h"
#include "platform/content/Values.h"
#include "platform/scene/Layers.h"

namespace {

/// A key of an object that stands for one field of a component, or for all its fields.
struct Shorthand {
    std::string_view key;
    std::string_view component;
    std::string_view field;
};
constexpr std::array<Shorthand, 5> SHORTHANDS{{{"sprite", "SpriteRenderer", "sprite"},
                                               {"tint", "SpriteRenderer", "color"},
                                               {"order", "SpriteRenderer", "sortingOrder"},
                                               {"sortingLayer", "SpriteRenderer", "sortingLayer"},
                                               {"rect", "RectTransform", ""}}};

}  // namespace

void Blueprint::Apply(const Node& entry, const FindBase& findBase) {
    if (const Node& base = entry["base"]) {
        // The base replaces everything gathered so far, including components and children, so the
        // name is saved first and put back.
        std::string ownName = std::move(name);
        *this = findBase(base);
        name = std::move(ownName);
    }
    // These keys are handled in their own steps or have no effect here; left in, they would reach
    // ApplyKey and fail as unknown.
    const Node own = entry.Without({"base", "abstract", "group", "mirror", "components", "children"});
    for (const auto& key : own.Entries()) ApplyKey(key);
    // Mirroring works on the copies that a pattern key, or the base, has set, so it must follow
    // the loop above.
    if (entry["mirror"] && entry["mirror"].Bool()) {
        if (copies.empty()) entry.Fail("expected a pattern to mirror");
        Patterns::Mirror(copies);
    }
    // Coming after the shorthands, a component entry is merged onto whatever they set for the same
    // component.
    for (const auto& [key, fields] : entry["components"].Entries()) ApplyComponent(key, fields);
    ApplyChildren(entry["children"], findBase);
}

void Blueprint::ApplyKey(const Node::Entry& entry) {
    const auto& [key, value] = entry;
    if (key == "tag") return Values::Load(tag, value);
    if (key == "active") return Values::Load(active, value);
    if (key == "position") return Values::Load(position, value);
    if (key == "rotation") return Values::Load(rotation, value);
    if (key == "scale") return Values::Load(scale, value);

    const auto shorthand = std::ranges::find(SHORTHANDS, key, &Shorthand::key);
    if (shorthand != SHORTHANDS.end()) {
        const std::string field(shorthand->field);
        // With a field named, the value is wrapped: a tint reaches SpriteRenderer as a map with
        // the one key color. Without one, the value is itself the map of fields.
        ApplyComponent(shorthand->component, field.empty() ? value : Node::Map({{field, value}}, value.Origin()));
    } else if (key == "layer") {
        layer = Layers::Read(value);
    } else if (auto points = Patterns::Points(key, value)) {
        // A pattern replaces inherited copies rather than adding to them.
        copies = std::move(*points);
    } else {
        value.Fail(fmt::format(
            "an object has no key \"{}\"; expected base, tag, layer, active, position, rotation, scale, sprite, tint, "
            "order, sortingLayer, rect, components, children or a pattern",
            key));
    }
}

void Blueprint::ApplyComponent(std::string_view key, const Node& fields) {
    // The suffix tells apart several components of one type: "SpriteRenderer#2" splits at 14 into
    // the type name and "#2". With no mark, find gives npos, which min brings down to the key's
    // length, so the suffix is empty and substr stays in range.
    const std::size_t mark = std::min(key.find('#'), key.size());
    const std::string suffix(key.substr(mark));
    const TypeInfo* type = Types::Find(key.substr(0, mark));
    if (!type || !type->isComponent) {
        fields.Fail(fmt::format("expected a registered component type, not \"{}\" (or give its full name)", key));
    }

    // Entries for a class and for one derived from it describe the same component.
    const auto related = [&](const Part& part) {
        return part.suffix == suffix && (type->IsA(*part.type->id) || part.type->IsA(*type->id));
    };
    const auto inherited = std::ranges::find_if(components, related);
    // An entry with no value removes the inherited component.
    if (fields.IsNone()) {
        if (inherited == components.end()) fields.Fail(fmt::format("there is no inherited {} to drop", key));
        components.erase(inherited);
    } else if (inherited == components.end()) {
        components.push_back({type, suffix, fields});
    } else {
        // The type only ever narrows: an entry for a derived class turns an inherited base
        // component into the derived one, while an entry for the base class leaves a derived one
        // as it is.
        if (type->IsA(*inherited->type->id)) inherited->type = type;
        inherited->fields = inherited->fields.MergedWith(fields);
    }
}

void Blueprint::ApplyChildren(const Node& entries, const FindBase& findBase) {
    for (const auto& [path, entry] : entries.Entries()) ApplyChild(path, entry, findBase);
}

void Blueprint::ApplyChild(std::string_view path, const Node& entry, const FindBase& findBase) {
    // For "a/b/c" the child is "a" and the rest, "b/c", is applied within it. Without a slash the
    // whole path is the name.
    const std::size_t slash = path.find('/');
    const std::string_view childName = path.substr(0, slash);
    const bool goesDeeper = slash != std::string_view::npos;
    const auto child = std::ranges::find(children, childName, &Blueprint::name);

    if (child == children.end()) {
        // Only a plain name with a value can create a child; a deeper path or a removal needs one
        // that exists.
        if (goesDeeper || entry.IsNone()) entry.Fail(fmt::format("\"{}\" has no child \"{}\"", name, childName));
        // The name is set before Apply, which carries it over a base and uses it in messages about
        // missing children.
        children.emplace_back().name = childName;
        children.back().Apply(entry, findBase);
    } else if (goesDeeper) {
        child->ApplyChild(path.substr(slash + 1), entry, findBase);
    } else if (entry.IsNone()) {
        children.erase(child);
    } else {
        // If this entry names a base, the inherited child is replaced by it and keeps only its
        // name; otherwise the entry is laid over the child.
        child->Apply(entry, findBase);
    }
}
