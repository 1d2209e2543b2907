/*
 * Packs the pictures of a sheet into pages and writes the index that tells where each one lies.
 * Every picture is converted, loaded and made into a Block, then pages are filled one after
 * another until no block is left over. An empty `entry.page` marks a block as still waiting:
 * FindRoom picks blocks by it and WritePage fills it in. All of this runs inside Cache::Get, so it
 * happens only when no folder exists under the sheet's key.
 */
#include "Sheet.h"

#include <algorithm>
#include <span>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Bitmap.h"
#include "Cache.h"
#include "Converter.h"
#include "Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* FORMAT_VERSION = "4";  // raise it when packing changes, or the cache serves the old pages
constexpr int PAGE_SIDE = 2048;
constexpr int LARGEST_ATLAS_SIDE = 1024;
constexpr int SMALLEST_COPY_SIDE = 8;
constexpr int SOFT_EDGE_MARGIN = 4;  // empty pixels kept round the content, so that reduced copies still fade out
// Matches the single row of pixels that PasteWithRim adds on each side.
constexpr int RIM = 1;

bool IsBig(const SpriteEntry& entry) { return std::max(entry.width, entry.height) > LARGEST_ATLAS_SIDE; }

/// A picture's content, with its reduced copies in a column on its right.
struct Block {
    Block(const SpriteEntry& source, const Bitmap& bitmap) : entry(source) {
        entry.ownsPage = IsBig(entry);
        entry.content = bitmap.Content(SOFT_EDGE_MARGIN);
        Append(bitmap.Cropped(entry.content), 0, 0);
        // Fixed before the loop, since Append widens the block as copies are added.
        const int columnX = width;
        // The step runs after Append, so it moves down by the copy just placed. Content of 100 by
        // 60 gets copies of 50 by 30 at y 0, 25 by 15 at y 32 and 13 by 8 at y 49; 13 is below 16,
        // so it ends there.
        for (int y = 0; !entry.ownsPage && CanHalve(copies.back()); y += copies.back().Height() + 2 * RIM) {
            Append(copies.back().Halved(), columnX, y);
        }
    }

    static bool CanHalve(const Bitmap& bitmap) {
        return std::max(bitmap.Width(), bitmap.Height()) >= 2 * SMALLEST_COPY_SIDE;
    }

    void Append(Bitmap copy, int x, int y) {
        // The recorded box is the copy without its rim, relative to the block until PasteInto
        // moves it.
        entry.copies.push_back({x + RIM, y + RIM, copy.Width(), copy.Height()});
        width = std::max(width, x + copy.Width() + 2 * RIM);
        height = std::max(height, y + copy.Height() + 2 * RIM);
        copies.push_back(std::move(copy));
    }

    // Adds the block's position to the stored boxes, so it may run only once for each block.
    void PasteInto(Bitmap& page, int x, int y) {
        for (size_t i = 0; i < copies.size(); ++i) {
            PixelBox& place = entry.copies[i];
            place.x += x;
            place.y += y;
            page.PasteWithRim(copies[i], place.x, place.y);
        }
    }

    SpriteEntry entry;
    std::vector<Bitmap> copies;
    int width = 0;
    int height = 0;
};

/// Finds room on one page for as many of the blocks that have no page yet as will fit.
std::vector<stbrp_rect> FindRoom(const std::vector<Block>& blocks) {
    std::vector<stbrp_rect> places;
    int side = PAGE_SIDE;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (!blocks[i].entry.page.empty()) continue;
        places.push_back({static_cast<int>(i), blocks[i].width, blocks[i].height, 0, 0, false});
        // The page grows to hold the largest waiting block. At least one block therefore fits each
        // time, which lets the loop in Pack come to an end.
        side = std::max({side, blocks[i].width, blocks[i].height});
    }
    if (places.empty()) return places;  // the packer sorts its list, and an empty one has no storage to sort
    // With as many nodes as the page is wide, stb_rect_pack can place to the exact pixel.
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()));
    std::erase_if(places, [](const stbrp_rect& place) { return !place.was_packed; });
    return places;
}

void WritePage(std::vector<Block>& blocks, std::span<const stbrp_rect> places, const fs::path& file) {
    // The page is cut down to the area in use, so a nearly empty last page stays small.
    int width = 0, height = 0;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Bitmap page(width, height);
    for (const stbrp_rect& place : places) {
        blocks[place.id].PasteInto(page, place.x, place.y);
        blocks[place.id].entry.page = file.filename();
    }
    page.Save(file);
}

}  // namespace

std::string Sheet::NameFor(const std::vector<Picture>& drawing) {
    const SpriteEntry& whole = drawing.front().entry;
    const bool isFigure = drawing.size() > 1;
    // A small single drawing "forest/trees/oak" goes to the sheet "forest"; as a figure or a big
    // drawing it gets its own, "forest.trees.oak". A name without a slash is kept whole.
    std::string name = IsBig(whole) || isFigure ? whole.name : whole.name.substr(0, whole.name.find('/'));
    std::ranges::replace(name, '/', '.');
    return name;
}

std::string Sheet::Key() const {
    std::string sources = FORMAT_VERSION;
    // Order counts, so pictures must be added in the same order on each run for the key to stay
    // the same.
    for (const Picture& picture : _pictures) sources += picture.entry.name + picture.svg;
    return _name + "-" + Cache::Hash(sources);
}

fs::path Sheet::Build(const Cache& cache) const {
    return cache.Get(Key(), [&](const fs::path& folder) { Pack(cache, folder); });
}

void Sheet::Pack(const Cache& cache, const fs::path& folder) const {
    std::vector<Block> blocks;
    for (const Picture& picture : _pictures) blocks.emplace_back(picture.entry, Bitmap::Load(Convert(picture, cache)));

    fs::create_directories(folder);
    const std::string key = Key();
    for (int page = 1;; ++page) {
        const std::vector<stbrp_rect> places = FindRoom(blocks);
        if (places.empty()) break;
        // The key in the file name gives changed content a new name, on which Install relies.
        WritePage(blocks, places, folder / (key + "-" + std::to_string(page) + ".png"));
    }

    std::ostringstream index;
    for (const Block& block : blocks) index << block.entry;
    WriteFile(folder / SpriteEntry::INDEX_FILE, index.str());
}
