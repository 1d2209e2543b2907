#include "platform/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/text/Utf8.h"

namespace {

/// The library measures in whole pixels, so measuring is done at a size where they are fine enough.
constexpr int MEASURING_SIZE = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle OpenHandle(const std::filesystem::path& file) {
    FontHandle handle(TTF_OpenFont(file.string().c_str(), MEASURING_SIZE), &TTF_CloseFont);
    if (handle) TTF_SetFontHinting(handle.get(), TTF_HINTING_NONE);
    return handle;
}

/// The shaped width of `codes` between two bars, which keep the outer side bearings out of the figure.
int WidthBetweenBars(TTF_Font* font, std::initializer_list<char32_t> codes) {
    std::string text = "|";
    for (char32_t code : codes) Utf8::Append(text, code);
    text += '|';
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// Cuts the inked part out of a rendered surface in which the pen stands at (penX, penY).
GlyphImage CropToInk(const SDL_Surface& surface, int penX, int penY) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};

    GlyphImage image{right - left, bottom - top, left - penX, penY - top, {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) image.coverage.push_back(alphaAt(x, y));
    }
    return image;
}

}  // namespace

struct Font::Face {
    FontHandle measuring;
    FontHandle drawing;
    int drawingSize = MEASURING_SIZE;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances{};
    std::unordered_map<std::uint64_t, float> kernings{};
};

const Font* Font::Open(const std::filesystem::path& file) {
    // Never destroyed: the fonts serve every application of the process, and closing them at exit would depend on what
    // had gone before.
    static auto& opened = *new std::map<std::filesystem::path, Font>();
    if (auto found = opened.find(file); found != opened.end()) return &found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;

    auto face = std::make_unique<Face>(Face{OpenHandle(file), OpenHandle(file)});
    if (!face->measuring || !face->drawing) return nullptr;
    int capTop = 0;
    TTF_GlyphMetrics32(face->measuring.get(), U'H', nullptr, nullptr, nullptr, &capTop, nullptr);
    face->capHeight = static_cast<float>(capTop) / MEASURING_SIZE;
    return &opened.try_emplace(file, std::move(face)).first->second;
}

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)) {}

Font::~Font() = default;

float Font::CapHeight() const { return _face->capHeight; }

float Font::Advance(char32_t code) const {
    auto [entry, isNew] = _face->advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_face->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) const {
    auto [entry, isNew] = _face->kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew) {
        // The library's own kerning query misses the tables that our fonts use; its shaper does not.
        TTF_Font* font = _face->measuring.get();
        const int apart =
            WidthBetweenBars(font, {first}) + WidthBetweenBars(font, {second}) - WidthBetweenBars(font, {});
        entry->second = static_cast<float>(WidthBetweenBars(font, {first, second}) - apart) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphImage Font::Rasterise(char32_t code, int pixelSize) const {
    TTF_Font* font = _face->drawing.get();
    if (std::exchange(_face->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    return CropToInk(*surface, std::max(0, -left), std::max(TTF_FontAscent(font), top));
}
