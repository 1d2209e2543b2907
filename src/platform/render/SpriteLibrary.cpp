/*
 * Makes a sprite for each entry of the index and shares one texture among the entries on the same
 * page. A loaded scene only raises a flag; the next `ReleaseUnused` lowers it and drops the pages
 * that the current frame has not drawn. That call must therefore come after the scene's drawing in
 * the same frame, or pages in use would go too.
 */
#include "platform/render/SpriteLibrary.h"

#include <fstream>
#include <map>
#include <utility>

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"

namespace {

/// Read once in a process, however many applications it plays.
const std::vector<SpriteEntry>& IndexIn(const std::filesystem::path& folder) {
    static std::map<std::filesystem::path, std::vector<SpriteEntry>> indexes;
    // References into a map stay good as other folders are added. An empty list counts as unread,
    // so a failed read is tried again.
    std::vector<SpriteEntry>& entries = indexes[folder];
    if (!entries.empty()) return entries;

    std::ifstream file(folder / SpriteEntry::INDEX_FILE);
    if (!file) Log::Error("The pictures are missing from {}", folder.string());
    for (SpriteEntry entry; file >> entry;) entries.push_back(entry);
    return entries;
}

}  // namespace

void SpriteLibrary::Load(const std::filesystem::path& folder) {
    Scenes::OnLoaded.Add(this, [this] { _sceneChanged = true; });

    std::map<std::string, std::shared_ptr<Texture>> pages;
    Ref<Sprite> figure;
    for (const SpriteEntry& entry : IndexIn(folder)) {
        std::shared_ptr<Texture>& page = pages[entry.page];
        if (!page) {
            page = std::make_shared<Texture>(folder / entry.page);
            _pages.push_back(page);
        }
        const Ref<Sprite> sprite = Content::Make<Sprite>(entry.name, entry, page);
        const size_t separator = entry.name.find(SpriteEntry::PART_SEPARATOR);
        if (separator == std::string::npos) {
            figure = sprite;
        } else {
            // A part goes to the latest figure, so order in the index matters: "fox" followed by
            // "fox#tail" gives fox a part named "tail".
            figure->_parts.push_back({entry.name.substr(separator + 1), entry.parentPart, sprite});
        }
    }
}

void SpriteLibrary::ReleaseUnused() {
    // Reading the flag also lowers it, so later frames skip the sweep until another scene loads.
    if (!std::exchange(_sceneChanged, false)) return;
    for (const auto& page : _pages) page->ReleaseIfUnusedSince(GraphicsDevice::Current()->frame);
}
