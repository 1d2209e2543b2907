#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

/// The coverage of one glyph, in rows from the top. `left` and `top` place it against the pen, y up.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// A typeface. Its measures are fractions of the text size, so a text breaks into the same lines at any window size.
class Font {
public:
    /// The font in that file, read once for the process; none when it cannot be read.
    static const Font* Open(const std::filesystem::path& file);

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    float CapHeight() const;
    float Advance(char32_t code) const;
    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(char32_t first, char32_t second) const;

    GlyphImage Rasterise(char32_t code, int pixelSize) const;

private:
    std::unique_ptr<Face> _face;
};
