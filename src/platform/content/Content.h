#pragma once

#include <typeinfo>

#include "platform/content/Asset.h"
#include "platform/content/Node.h"
#include "platform/core/Math.h"

class SceneObject;

/// Everything authored, by name. Assets and templates are built when they are first asked for; broken content throws a
/// `ContentError`. docs/content.md describes the files.
namespace Content {

Ref<Asset> FindAsset(std::string_view name);
/// The authored assets of a registered type or of types derived from it, in file order.
std::vector<Ref<Asset>> AssetsOfType(const std::type_info& type);
[[noreturn]] void ThrowMissing(std::string_view name, const std::type_info& type);

/// None when there is no such asset of that type.
template <class T>
Ref<T> Find(std::string_view name) {
    return FindAsset(name).As<T>();
}

template <class T>
Ref<T> Get(std::string_view name) {
    const Ref<T> found = Find<T>(name);
    if (!found) ThrowMissing(name, typeid(T));
    return found;
}

template <class T>
std::vector<Ref<T>> All() {
    std::vector<Ref<T>> found;
    for (const auto& asset : AssetsOfType(typeid(T))) found.push_back(asset.As<T>());
    return found;
}

/// Hands over an asset that no text file describes, such as a picture or a sound. One without a name cannot be looked
/// up.
Ref<Asset> AddAsset(std::string name, std::unique_ptr<Asset> asset);

/// Makes an asset at run time; it lives as long as the `Application`.
template <class T, class... Args>
Ref<T> Make(std::string name, Args&&... args) {
    return AddAsset(std::move(name), std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
}

/// None when there is no such template, or when `group` is given and the template lies in another.
Ref<SceneObject> FindTemplate(std::string_view name, std::string_view group = {});
/// Whether `FindTemplate` would find one, asked without building it.
bool HasTemplate(std::string_view name, std::string_view group);
Ref<SceneObject> GetTemplate(std::string_view name);
std::vector<Ref<SceneObject>> TemplatesIn(std::string_view group);

/// An entry of the `settings` sections; nothing when no file has it.
const Node& Setting(std::string_view name);
/// The entries of all `strings` sections.
std::span<const Node::Entry> Strings();
/// A colour by its palette name or as "#rrggbb[aa]".
Color ColorNamed(std::string_view name);

/// Adds the sections of one more file, given as text. Tests set their scenes this way.
void AddText(std::string_view yaml, std::string_view fileName);

/// What building all content found.
struct Audit {
    std::vector<std::string> errors;
    /// Registered component types that no template or scene holds, not even as a base.
    std::vector<std::string> unusedComponents;
};
/// Builds every asset, template and scene, without running any.
Audit BuildEverything();

}  // namespace Content
