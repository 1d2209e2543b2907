#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/content/Blueprint.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneObject.h"

/// Indexes the content files, and owns the assets and templates built from them. The game asks through `Content`.
class ContentLibrary {
public:
    void AddFolder(const std::filesystem::path& folder);
    void AddDocument(const Node& document);
    void ReleaseBuilt();

    const Node& Setting(std::string_view name) const;
    std::span<const Node::Entry> Strings() const { return _strings.entries; }

    Ref<Asset> FindAsset(std::string_view name);
    std::vector<Ref<Asset>> AssetsOfType(const std::type_info& type);
    Asset& AddAsset(std::string name, std::unique_ptr<Asset> asset);
    /// `usualType` serves when the entry names none.
    Ref<Asset> BuildAssetInPlace(const Node& entry, const TypeInfo* usualType);

    Ref<SceneObject> FindTemplate(std::string_view name, std::string_view group);
    bool HasTemplate(std::string_view name, std::string_view group) const;
    std::vector<Ref<SceneObject>> TemplatesIn(std::string_view group);
    SceneObject& BuildTemplateInPlace(const Node& entry);

    const Node* FindScene(std::string_view name) const { return _scenes.Find(name); }
    std::vector<std::unique_ptr<SceneObject>> BuildRoots(const Node& entries);

    Content::Audit BuildEverything();

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    /// The entries of one section, from all files.
    struct Section {
        std::vector<Node::Entry> entries;
        ByName<std::size_t> index;

        void Add(const Node& map);
        const Node* Find(std::string_view name) const;
        /// The entry and the bases it extends, nearest first.
        std::vector<Node> Lineage(const Node& entry) const;
        Node Inherited(const Node& entry, std::string_view key) const;
    };

    /// Something built on first use. It is listed before its fields load, since they may lead back to it.
    template <class T>
    struct Built {
        Ref<T> result;
        std::string failure;
    };

    template <class T, class Build>
    Ref<T> BuildOnce(ByName<Built<T>>& built, std::string_view name, const Build& build);
    const TypeInfo* TypeOfAsset(const Node& entry) const;
    void BuildAsset(const std::string& name, const Node& entry, const TypeInfo* usualType, Ref<Asset>& result);
    void BuildTemplate(const Blueprint& blueprint, Ref<SceneObject>& result);
    const Blueprint& BlueprintNamed(const Node& name);
    Blueprint::FindBase BaseFinder();
    bool IsBuildable(const Node& entry, std::string_view group) const;
    /// One error for each scene of the build order that no file holds.
    std::vector<std::string> MissingScenes() const;

    Section _settings, _strings, _assets, _templates, _scenes;
    ByName<Blueprint> _blueprints;
    std::set<std::string> _blueprintsInProgress;
    ByName<Built<Asset>> _builtAssets;
    ByName<Built<SceneObject>> _builtTemplates;
    std::vector<std::unique_ptr<Entity>> _owned;
    std::set<const TypeInfo*> _usedTypes;
};
