/*
 * Packs rasterised glyphs into one square texture, in rows keyed by their rounded height, and
 * remembers where each lies by font, character, raster size and outline. A look-up first lets the
 * atlas empty itself, then on a miss rasterises, fattens for an outline and writes the bordered
 * pixels to the page. Boxes come back in text sizes and texture coordinates as shares of the page,
 * so one entry serves nearby sizes. A returned pointer holds until a look-up in a later frame
 * clears the map.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int NEARLY_FULL = PAGE_SIZE * 7 / 8;
constexpr int SHELF_STEP = 8;
constexpr int BORDER = 1;  ///< Clear pixels around a glyph, for the filter to fade into.
constexpr int OUTLINE_STEPS_PER_PIXEL = 4;

// Between 8 and 16 this gives the sizes 8, 10, 11, 13 and 16.
constexpr float SIZES_PER_DOUBLING = 4;
/// Small glyphs are made at up to twice their size, which keeps them even at any position between pixels.
constexpr float OVERSAMPLING = 2;
constexpr float OVERSAMPLING_LIMIT = 96;
constexpr float SMALLEST_SIZE = 8;
constexpr float LARGEST_SIZE = 256;

/// Grows the glyph by `radius` pixels all round.
GlyphImage Fatten(const GlyphImage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphImage fat{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach, {}};
    fat.coverage.resize(static_cast<std::size_t>(fat.width) * fat.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Each shifted copy gains or loses coverage by how far its offset lies inside the
            // radius. With radius 1.5, offset (1, 1) gains 21 and offset (2, 0) loses 127, which
            // gives the edge its soft fall-off.
            const int gain = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
            if (gain <= -255) continue;
            for (int y = 0; y < glyph.height; ++y) {
                const std::uint8_t* from = &glyph.coverage[static_cast<std::size_t>(y) * glyph.width];
                std::uint8_t* to = &fat.coverage[(y + reach + dy) * fat.width + reach + dx];
                for (int x = 0; x < glyph.width; ++x) {
                    // The value already there is the lower bound, so overlapping copies keep the
                    // strongest coverage instead of adding up. Clear source pixels are skipped, or
                    // a positive gain would ink the background.
                    if (from[x] > 0) to[x] = static_cast<std::uint8_t>(std::clamp<int>(from[x] + gain, to[x], 255));
                }
            }
        }
    }
    return fat;
}

std::vector<std::uint8_t> ToBorderedWhite(const GlyphImage& glyph) {
    constexpr int CHANNELS = 4;
    const int width = glyph.width + 2 * BORDER;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * (glyph.height + 2 * BORDER) * CHANNELS);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int at = ((y + BORDER) * width + x + BORDER) * CHANNELS;
            // Colour and alpha all take the coverage, so they fade together. The border stays at
            // the zeros the vector starts with.
            std::fill_n(&pixels[at], CHANNELS, glyph.coverage[y * glyph.width + x]);
        }
    }
    return pixels;
}

}  // namespace

int GlyphAtlas::RasterSize(float pixels) {
    // Rounding down a step loses a factor of at most 1.19, so the 1.2 keeps large glyphs from
    // being stretched, up to the largest size. For 20 pixels: 40 is wanted, step 21 is taken, and
    // the result is 38.
    const float oversampled = std::max(std::min(pixels * OVERSAMPLING, OVERSAMPLING_LIMIT), pixels * 1.2f);
    const float wanted = std::clamp(oversampled, SMALLEST_SIZE, LARGEST_SIZE);
    const float step = std::floor(std::log2(wanted) * SIZES_PER_DOUBLING);
    return static_cast<int>(std::lround(std::exp2(step / SIZES_PER_DOUBLING)));
}

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Font& font, char32_t code, int rasterSize, float outline) {
    MakeRoom();
    // Rounded to quarter pixels, so that the key is a whole number and nearly equal outlines share
    // a glyph.
    const int outlineSteps = static_cast<int>(std::lround(outline * rasterSize * OUTLINE_STEPS_PER_PIXEL));
    auto [entry, isNew] = _glyphs.try_emplace({&font, code, rasterSize, outlineSteps});
    if (isNew) {
        const GlyphImage image = font.Rasterise(code, rasterSize);
        const float radius = static_cast<float>(outlineSteps) / OUTLINE_STEPS_PER_PIXEL;
        // A blank keeps its empty entry and is not rasterised again. So does a glyph without room,
        // until the map is cleared.
        if (image.width > 0) entry->second = Store(radius > 0 ? Fatten(image, radius) : image, rasterSize);
    }
    return entry->second ? &*entry->second : nullptr;
}

/// Starts afresh when nearly full, but only with a new frame: drawings under way still need the old glyphs.
void GlyphAtlas::MakeRoom() {
    // The frame is recorded even when nothing is cleared, so only the first look-up of a frame
    // gets past this line.
    if (std::exchange(_lastFrame, Time::FrameCount()) == Time::FrameCount()) return;
    if (_usedHeight < NEARLY_FULL && !_overflowed) return;
    _glyphs.clear();
    _shelves.clear();
    _usedHeight = 0;
    _overflowed = false;
}

const Texture& GlyphAtlas::Page() {
    if (!_page) _page = std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE);
    return *_page;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Store(const GlyphImage& image, int rasterSize) {
    const int width = image.width + 2 * BORDER;
    const int height = image.height + 2 * BORDER;
    // Rounded up to a multiple of 8, so that close heights share a row: 35 becomes 40.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    // A new shelf starts out as if full, which makes the check below open its first row. A full
    // row is simply forgotten, and its height moves on to a new one.
    Shelf& shelf = _shelves.try_emplace(shelfHeight, Shelf{PAGE_SIZE, 0}).first->second;
    if (shelf.x + width > PAGE_SIZE) {
        if (_usedHeight + shelfHeight > PAGE_SIZE) {
            // Makes the next frame's first look-up clear the atlas, even below the nearly full
            // mark.
            _overflowed = true;
            return std::nullopt;
        }
        shelf = {0, _usedHeight};
        _usedHeight += shelfHeight;
    }
    Page();
    _page->Write(shelf.x, shelf.y, width, height, ToBorderedWhite(image));

    // The quad ends in the middle of the border, so that no neighbour bleeds in.
    const Vec2 inset(BORDER / 2.0f);
    const Vec2 extent(width, height);
    // `top` is measured upwards from the baseline, so the lower edge is `top` less the height.
    const Vec2 corner(image.left - BORDER, image.top - image.height - BORDER);
    const Vec2 place(shelf.x, shelf.y);
    shelf.x += width;
    const auto size = static_cast<float>(rasterSize);
    return Glyph{{(corner + inset) / size, (corner + extent - inset) / size},
                 {(place + inset) / float{PAGE_SIZE}, (place + extent - inset) / float{PAGE_SIZE}}};
}
