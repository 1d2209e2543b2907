/*
 * Gathers the entries of all content files into sections and builds assets and templates from them
 * on first request. Assets merge their line of bases into one set of fields, while templates and
 * scenes go through a Blueprint and then an ObjectBuilder. BuildOnce keeps each named result or
 * its error, and lists it before its fields load so that content may refer to itself in a circle.
 * Built assets and templates stay in one list of owners until ReleaseBuilt; the roots of a scene
 * belong to the caller.
 */
#include "platform/content/ContentLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/content/ObjectBuilder.h"

namespace {

std::vector<Node> ParseFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw ContentError("there is no content folder " + folder.string());
    // The set sorts the paths, because a directory is walked in no fixed order and the order of
    // files decides the order of entries.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    std::vector<Node> documents;
    for (const auto& file : files) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        // Names the document by its place below the folder, with forward slashes on every
        // platform: "ui/menu.yaml" inside the folder becomes "content/ui/menu.yaml".
        documents.push_back(Node::Parse(text.view(), ("content" / file.lexically_relative(folder)).generic_string()));
    }
    return documents;
}

// Looks at the entry's own key only, so what extends an abstract base is not abstract itself.
bool IsAbstract(const Node& entry) { return entry["abstract"] && entry["abstract"].Bool(); }

}  // namespace

// Sections

void ContentLibrary::Section::Add(const Node& map) {
    for (const auto& entry : map.Entries()) {
        if (const Node* earlier = Find(entry.key)) {
            entry.value.Fail(fmt::format("\"{}\" is already defined at {}", entry.key, earlier->Where()));
        }
        // The index holds positions, not pointers, since the entries move when the vector grows.
        // For the same reason a pointer from Find holds only until the next Add.
        index.emplace(entry.key, entries.size());
        entries.push_back(entry);
    }
}

const Node* ContentLibrary::Section::Find(std::string_view name) const {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &entries[found->second].value;
}

std::vector<Node> ContentLibrary::Section::Lineage(const Node& entry) const {
    std::vector<Node> lineage{entry};
    while (const Node name = lineage.back()["base"]) {
        const Node* base = Find(name.Text());
        if (!base) name.Fail(fmt::format("there is no base \"{}\"", name.Text()));
        // Without a loop, a lineage has at most every entry of the section plus one written in
        // place. With two entries that extend each other, it grows to A, B, A, and three being
        // more than two ends it.
        if (lineage.size() > entries.size()) name.Fail(fmt::format("\"{}\" extends itself", name.Text()));
        lineage.push_back(*base);
    }
    return lineage;
}

Node ContentLibrary::Section::Inherited(const Node& entry, std::string_view key) const {
    for (const Node& level : Lineage(entry)) {
        if (level[key]) return level[key];
    }
    return {};
}

void ContentLibrary::AddFolder(const std::filesystem::path& folder) {
    // Nodes never change, so one reading serves every application of the process.
    static std::map<std::filesystem::path, std::vector<Node>> parsed;
    // A folder that fails to parse is not remembered and is read again next time; one that
    // succeeded is not, even if its files change.
    if (!parsed.contains(folder)) parsed.emplace(folder, ParseFolder(folder));
    for (const Node& document : parsed[folder]) AddDocument(document);
    // The game could only wait on an empty screen for a scene of its build order that is not there.
    if (const auto missing = MissingScenes(); !missing.empty()) throw ContentError(missing.front());
}

void ContentLibrary::AddDocument(const Node& document) {
    document.AllowOnly({"settings", "strings", "assets", "templates", "scenes"});
    _settings.Add(document["settings"]);
    _strings.Add(document["strings"]);
    _assets.Add(document["assets"]);
    _templates.Add(document["templates"]);
    _scenes.Add(document["scenes"]);
}

// Destroys the newest first. The names stay listed as built, so a later lookup returns the old
// handle and builds nothing.
void ContentLibrary::ReleaseBuilt() {
    while (!_owned.empty()) _owned.pop_back();
}

const Node& ContentLibrary::Setting(std::string_view name) const {
    static const Node nothing;
    const Node* setting = _settings.Find(name);
    return setting ? *setting : nothing;
}

template <class T, class Build>
Ref<T> ContentLibrary::BuildOnce(ByName<Built<T>>& built, std::string_view name, const Build& build) {
    auto entry = built.find(name);
    if (entry == built.end()) {
        entry = built.emplace(name, Built<T>{}).first;
        try {
            build(entry->second.result);
        } catch (const ContentError& error) {
            entry->second.failure = error.what();
        }
    }
    if (!entry->second.failure.empty()) throw ContentError(entry->second.failure);
    return entry->second.result;
}

// Assets

Ref<Asset> ContentLibrary::FindAsset(std::string_view name) {
    const Node* entry = _assets.Find(name);
    // An asset handed to AddAsset has no entry but is already listed, so BuildOnce returns it
    // without running the lambda that would dereference the entry.
    if (entry ? IsAbstract(*entry) : !_builtAssets.contains(name)) return nullptr;
    return BuildOnce(_builtAssets, name,
                     [&](Ref<Asset>& result) { BuildAsset(std::string(name), *entry, nullptr, result); });
}

std::vector<Ref<Asset>> ContentLibrary::AssetsOfType(const std::type_info& type) {
    std::vector<Ref<Asset>> found;
    for (const auto& [name, entry] : _assets.entries) {
        // The type is read from the entry, so assets of other types are not built. Those handed to
        // AddAsset have no entry and do not appear.
        const TypeInfo* actual = IsAbstract(entry) ? nullptr : TypeOfAsset(entry);
        if (actual && actual->IsA(type)) found.push_back(FindAsset(name));
    }
    return found;
}

Asset& ContentLibrary::AddAsset(std::string name, std::unique_ptr<Asset> asset) {
    Asset& added = *asset;
    _owned.push_back(std::move(asset));
    added._name = std::move(name);
    if (added._name.empty()) return added;
    // A name also clashes with an authored asset that has not been built yet.
    if (_assets.Find(added._name) || !_builtAssets.emplace(added._name, Built<Asset>{added, ""}).second) {
        throw ContentError(fmt::format("two assets are named \"{}\"", added._name));
    }
    return added;
}

// Not listed by name: each call builds another asset, named after the place where it is written.
Ref<Asset> ContentLibrary::BuildAssetInPlace(const Node& entry, const TypeInfo* usualType) {
    Ref<Asset> result;
    BuildAsset(entry.Where(), entry, usualType, result);
    return result;
}

const TypeInfo* ContentLibrary::TypeOfAsset(const Node& entry) const {
    const Node name = _assets.Inherited(entry, "type");
    if (!name) return nullptr;
    const TypeInfo* type = Types::Find(name.Text());
    if (!type) name.Fail(fmt::format("expected a registered asset type, not \"{}\"", name.Text()));
    return type;
}

void ContentLibrary::BuildAsset(const std::string& name, const Node& entry, const TypeInfo* usualType,
                                Ref<Asset>& result) {
    const TypeInfo* type = TypeOfAsset(entry);
    if (!type) type = usualType;
    auto made = type && type->createEntity ? type->createEntity() : nullptr;
    // Stays null when no type is known, when the type cannot be created, or when it makes an
    // entity that is not an asset. Otherwise the handle is set before the fields load, for those
    // that lead back here.
    result = dynamic_cast<Asset*>(made.get());
    if (!result) entry.Fail("expected \"type\" to name a class of asset that is not abstract");
    _owned.push_back(std::move(made));
    result->_name = name;

    const auto lineage = _assets.Lineage(entry);
    Node fields;
    // Goes from the farthest base to the entry itself, so that the nearest value wins, as it does
    // in Inherited.
    for (auto level = lineage.rbegin(); level != lineage.rend(); ++level) fields = fields.MergedWith(*level);
    // The cast to void gives the address of the whole object, which the field locators expect when
    // they cast it back to the concrete class.
    type->Load(dynamic_cast<void*>(result.Get()), fields.Without({"type", "base", "abstract"}), {});
    result->OnLoaded();
}

// Templates and scenes

Blueprint::FindBase ContentLibrary::BaseFinder() {
    return [this](const Node& name) -> const Blueprint& { return BlueprintNamed(name); };
}

// Abstract templates are accepted, since they serve as bases. The returned reference stays valid
// while other blueprints are added to the map.
const Blueprint& ContentLibrary::BlueprintNamed(const Node& name) {
    const std::string& text = name.Text();
    if (const auto done = _blueprints.find(text); done != _blueprints.end()) return done->second;
    const Node* entry = _templates.Find(text);
    if (!entry) name.Fail(fmt::format("there is no template \"{}\"", text));
    // If Door has a child based on Door, working out that child asks for Door while it is still in
    // progress, and the insertion fails.
    if (!_blueprintsInProgress.insert(text).second) name.Fail(fmt::format("\"{}\" contains itself", text));

    Blueprint blueprint;
    blueprint.name = text;
    try {
        blueprint.Apply(*entry, BaseFinder());
    } catch (const ContentError&) {
        // Otherwise the next request would report that the template contains itself, whatever the
        // real error was.
        _blueprintsInProgress.erase(text);
        throw;
    }
    _blueprintsInProgress.erase(text);
    return _blueprints[text] = std::move(blueprint);
}

bool ContentLibrary::IsBuildable(const Node& entry, std::string_view group) const {
    if (IsAbstract(entry)) return false;
    if (group.empty()) return true;
    const Node actual = _templates.Inherited(entry, "group");
    return actual && actual.Text() == group;
}

Ref<SceneObject> ContentLibrary::FindTemplate(std::string_view name, std::string_view group) {
    // Also guarantees that the entry looked up inside the lambda exists.
    if (!HasTemplate(name, group)) return nullptr;
    return BuildOnce(_builtTemplates, name, [&](Ref<SceneObject>& result) {
        BuildTemplate(BlueprintNamed(Node::Scalar(std::string(name), _templates.Find(name)->Origin())), result);
    });
}

bool ContentLibrary::HasTemplate(std::string_view name, std::string_view group) const {
    const Node* entry = _templates.Find(name);
    return entry && IsBuildable(*entry, group);
}

std::vector<Ref<SceneObject>> ContentLibrary::TemplatesIn(std::string_view group) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& entry : _templates.entries) {
        if (const auto member = FindTemplate(entry.key, group)) found.push_back(member);
    }
    return found;
}

SceneObject& ContentLibrary::BuildTemplateInPlace(const Node& entry) {
    Blueprint blueprint;
    blueprint.name = entry["base"] ? entry["base"].Text() : "Object";
    blueprint.Apply(entry, BaseFinder());
    Ref<SceneObject> result;
    BuildTemplate(blueprint, result);
    return *result;
}

void ContentLibrary::BuildTemplate(const Blueprint& blueprint, Ref<SceneObject>& result) {
    ObjectBuilder builder(_usedTypes);
    auto tree = builder.MakeTree(blueprint);
    // The handle and the ownership are settled before the fields load, because a field may name
    // this same template.
    result = tree.get();
    _owned.push_back(std::move(tree));
    builder.LoadFields();
}

// The scene is a nameless blueprint whose children become the roots. They are made anew on each
// call, and destroyed here if loading their fields throws.
std::vector<std::unique_ptr<SceneObject>> ContentLibrary::BuildRoots(const Node& entries) {
    Blueprint scene;
    scene.ApplyChildren(entries, BaseFinder());
    ObjectBuilder builder(_usedTypes);
    auto roots = builder.MakeChildren(scene);
    builder.LoadFields(roots);
    return roots;
}

std::vector<std::string> ContentLibrary::MissingScenes() const {
    std::vector<std::string> missing;
    for (const Node& name : Setting("scenes").Items()) {
        if (!FindScene(name.Text()))
            missing.push_back(fmt::format("{}: there is no scene \"{}\"", name.Where(), name.Text()));
    }
    return missing;
}

Content::Audit ContentLibrary::BuildEverything() {
    Content::Audit audit;
    const auto tryEach = [&audit](const Section& section, const auto& build) {
        for (const auto& entry : section.entries) {
            try {
                build(entry);
            } catch (const std::exception& error) {
                // An asset that failed throws the same text again for whatever else asks for it,
                // so equal messages are listed once.
                if (std::ranges::count(audit.errors, error.what()) == 0) audit.errors.emplace_back(error.what());
            }
        }
    };
    tryEach(_assets, [this](const Node::Entry& entry) { FindAsset(entry.key); });
    tryEach(_templates, [this](const Node::Entry& entry) { FindTemplate(entry.key, {}); });
    tryEach(_scenes, [this](const Node::Entry& entry) { BuildRoots(entry.value); });
    std::ranges::move(MissingScenes(), std::back_inserter(audit.errors));

    // Must follow the builds above, which fill the set of used types. A used type also counts for
    // its bases: if only Drip is held and it extends Hazard, neither is reported.
    for (const TypeInfo* type : Types::All()) {
        const auto uses = [type](const TypeInfo* used) { return used->IsA(*type->id); };
        if (type->isComponent && std::ranges::none_of(_usedTypes, uses)) audit.unusedComponents.push_back(type->name);
    }
    return audit;
}
