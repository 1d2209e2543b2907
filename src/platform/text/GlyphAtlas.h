#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/core/Math.h"

class Font;
class Texture;
struct GlyphImage;

/// One texture that holds every glyph drawn lately, each at about the size at which it shows.
class GlyphAtlas {
public:
    struct Glyph {
        Bounds box;  ///< Against the pen, in text sizes.
        Bounds uv;
    };

    /// The size to rasterise at for a text that shows `pixels` high. Sizes come in steps, so that a text which grows
    /// does not fill the atlas.
    static int RasterSize(float pixels);

    GlyphAtlas();
    ~GlyphAtlas();

    /// `outline`, in text sizes, fattens the glyph. None for a blank, and in this frame for a glyph that finds no room.
    const Glyph* Find(const Font& font, char32_t code, int rasterSize, float outline);

    const Texture& Page();

private:
    /// A row of glyphs of similar height.
    struct Shelf {
        int x = 0;
        int y = 0;
    };

    void MakeRoom();
    std::optional<Glyph> Store(const GlyphImage& image, int rasterSize);

    std::unique_ptr<Texture> _page;
    std::map<std::tuple<const Font*, char32_t, int, int>, std::optional<Glyph>> _glyphs;
    std::map<int, Shelf> _shelves;  ///< By height.
    int _usedHeight = 0;
    std::int64_t _lastFrame = 0;
    bool _overflowed = false;
};
