/*
 * Turns the node of a handle field into the entity it names. `LoadReference` sorts the cases:
 * fields that want an asset go to `LoadAsset`, a map is built in place as a template, and other
 * text is split into a path for `FindObject` and an optional component type for `PickFrom`. Text
 * that leads to no object is tried as an asset last.
 */
#include "platform/content/ContentLibrary.h"
#include "platform/content/Values.h"
#include "platform/core/Service.h"
#include "platform/scene/Component.h"

namespace Values {

namespace {

/// Takes the text up to the separator off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    // Without a separator `find` gives `npos`, which the minimum turns into the whole text. So
    // "a/b" yields "a" and leaves "b", and "b" yields "b" and leaves nothing.
    const std::size_t end = std::min(rest.find(separator), rest.size());
    const std::string_view taken = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return taken;
}

Ref<SceneObject> FindBelow(const SceneObject& object, std::string_view name) {
    const auto child = object.FindChild(name);
    return child ? child : object.FindDescendant(name);
}

// Widens the search by one ancestor at a time, so a match near the object that holds the field
// wins over the same name farther away. The roots come last, first by their own names and then by
// what lies below them.
Ref<SceneObject> FindNearest(std::string_view name, const LoadContext& context) {
    for (Ref<SceneObject> around = context.object; around; around = around->Parent()) {
        if (const auto below = FindBelow(*around, name)) return below;
        if (around->Name() == name) return around;
    }
    for (const auto& root : context.roots) {
        if (root->Name() == name) return root.get();
    }
    for (const auto& root : context.roots) {
        if (const auto below = FindBelow(*root, name)) return below;
    }
    return nullptr;
}

Ref<SceneObject> Step(const Ref<SceneObject>& from, std::string_view step) {
    // Null passes through, so a path with one failed step ends as null.
    if (!from || step == ".") return from;
    return step == ".." ? from->Parent() : FindBelow(*from, step);
}

Ref<SceneObject> FindObject(std::string_view path, const LoadContext& context) {
    // `../Door` starts at the parent and looks for Door below it; `$Lamp/Bulb` starts at the
    // template Lamp.
    const std::string_view first = TakeUntil(path, '/');
    Ref<SceneObject> object = first.starts_with('$')   ? Content::FindTemplate(first.substr(1))
                              : first.starts_with('.') ? Step(context.object, first)
                                                       : FindNearest(first, context);
    while (!path.empty()) object = Step(object, TakeUntil(path, '/'));
    return object;
}

/// The object itself if that is wanted, or else its first component that fits.
Entity* PickFrom(SceneObject& object, std::string_view typeName, const Node& node, const Wanted& wanted) {
    if (typeName.empty() && wanted.accepts(object)) return &object;
    const TypeInfo* type = typeName.empty() ? nullptr : Types::Find(typeName);
    if (!typeName.empty() && !type) node.Fail(fmt::format("unknown component type \"{}\"", typeName));
    for (const auto& component : object.GetAll<Component>()) {
        // A named type narrows the choice but does not replace `accepts`, on which the cast in
        // `LoadHandle` relies.
        const bool isNamedType = !type || (component->Type() && component->Type()->IsA(*type->id));
        if (isNamedType && wanted.accepts(*component)) return component.Get();
    }
    node.Fail(fmt::format("expected {} to have a {}", object.Path(), type ? type->name : Types::NameOf(wanted.type)));
}

Entity* LoadAsset(const Node& node, const Wanted& wanted) {
    const auto asset = node.IsMap() ? Service<ContentLibrary>().BuildAssetInPlace(node, Types::Find(wanted.type))
                                    : Content::FindAsset(node.Text());
    if (asset && wanted.accepts(*asset)) return asset.Get();
    const std::string what = node.IsMap() ? "this" : fmt::format("\"{}\"", node.Text());
    const auto hint = wanted.isAsset ? "" : " nearby, a $template or an asset";
    node.Fail(fmt::format("expected a {}{}, and {} is none", Types::NameOf(wanted.type), hint, what));
}

}  // namespace

Entity* LoadReference(const Node& node, const LoadContext& context, const Wanted& wanted) {
    if (!node || node.IsNone()) return nullptr;
    if (wanted.isAsset) return LoadAsset(node, wanted);
    if (node.IsMap()) return PickFrom(Service<ContentLibrary>().BuildTemplateInPlace(node), "", node, wanted);

    std::string_view typeName = node.Text();
    // `TakeUntil` also shortens `typeName`: from "Door:Hinge" it returns "Door" and leaves
    // "Hinge", and without a colon it leaves nothing.
    const auto object = FindObject(TakeUntil(typeName, ':'), context);
    return object ? PickFrom(*object, typeName, node, wanted) : LoadAsset(node, wanted);
}

}  // namespace Values
