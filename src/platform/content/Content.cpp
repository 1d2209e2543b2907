/*
 * Passes questions about content on to the ContentLibrary service, and adds the errors for missing
 * names and the wrapping of plain text into nodes.
 */
#include "platform/content/Content.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/Values.h"
#include "platform/core/Service.h"

namespace Content {

namespace {
ContentLibrary& Library() { return Service<ContentLibrary>(); }
}  // namespace

Ref<Asset> FindAsset(std::string_view name) { return Library().FindAsset(name); }
std::vector<Ref<Asset>> AssetsOfType(const std::type_info& type) { return Library().AssetsOfType(type); }

// Get also ends here when the name belongs to an asset of another type, as Find gives none in both
// cases.
void ThrowMissing(std::string_view name, const std::type_info& type) {
    throw ContentError(fmt::format("there is no {} named \"{}\"", Types::NameOf(type), name));
}

Ref<Asset> AddAsset(std::string name, std::unique_ptr<Asset> asset) {
    return Library().AddAsset(std::move(name), std::move(asset));
}

Ref<SceneObject> FindTemplate(std::string_view name, std::string_view group) {
    return Library().FindTemplate(name, group);
}

bool HasTemplate(std::string_view name, std::string_view group) { return Library().HasTemplate(name, group); }

// An abstract template counts as missing here, while a broken one throws its own build error from
// FindTemplate.
Ref<SceneObject> GetTemplate(std::string_view name) {
    const auto found = FindTemplate(name);
    if (!found) throw ContentError(fmt::format("there is no template named \"{}\"", name));
    return found;
}

std::vector<Ref<SceneObject>> TemplatesIn(std::string_view group) { return Library().TemplatesIn(group); }
const Node& Setting(std::string_view name) { return Library().Setting(name); }
std::span<const Node::Entry> Strings() { return Library().Strings(); }
Color ColorNamed(std::string_view name) { return Values::Read<Color>(Node::Scalar(std::string(name))); }
// A name that its section already holds throws. Unlike AddFolder, this does not check that the
// scenes of the build order exist.
void AddText(std::string_view yaml, std::string_view fileName) { Library().AddDocument(Node::Parse(yaml, fileName)); }
Audit BuildEverything() { return Library().BuildEverything(); }

}  // namespace Content
