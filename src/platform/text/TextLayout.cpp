/*
 * Splits characters into lines and gives each character a pen position along its line, and each
 * line a width and a baseline. Lines are filled one after another, each from where the last ended,
 * and the largest character on a line sets its height. Pens count from the left of the line and
 * baselines run downwards from zero, which leaves alignment to the caller. Plain text can also be
 * broken by a number of columns, with the same rule for where a break may fall.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace {

// In text sizes.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float PICTURE_HEIGHT = 1.1f;
constexpr float PICTURE_MARGIN = 0.05f;
/// Keeps a text on one line in a box made from its own measured width.
constexpr float WRAP_TOLERANCE = 0.001f;

// The height is fixed and the width follows the picture's proportions: 64 by 32 becomes 2.2 text
// sizes wide.
float PictureWidth(const Sprite& picture) { return PICTURE_HEIGHT * picture.Size().x / picture.Size().y; }

float Advance(const RichCharacter& character) {
    if (character.code == U'\n') return 0;
    if (character.picture) return (PictureWidth(*character.picture) + 2 * PICTURE_MARGIN) * character.scale;
    return character.font->Advance(character.code) * character.scale;
}

float Kerning(const RichCharacter& first, const RichCharacter& second) {
    // Kerning pairs belong to a single font, so neighbours in different fonts get none, and
    // neither do pictures or line ends.
    if (first.picture || second.picture || second.code == U'\n' || first.font != second.font) return 0;
    return first.font->Kerning(first.code, second.code) * first.scale;
}

bool IsBlank(const RichCharacter& character) { return character.code == U' ' || character.code == U'\n'; }

// The hyphen in ` -5` follows a blank and joins nothing, so a sign stays with its number.
bool MayBreakAfter(std::span<const RichCharacter> characters, int index) {
    // A hyphen between words, or a slash within a path, which can be longer than any line.
    const bool joinsWords = (characters[index].code == U'-' || characters[index].code == U'/') && index > 0 &&
                            !IsBlank(characters[index - 1]);
    return characters[index].code == U' ' || joinsWords;
}

/// Sets the pens from `first` on, as far as one line reaches.
TextLayout::Line FillLine(std::span<const RichCharacter> characters, int first, const TextLayout::Options& options,
                          std::vector<float>& pens) {
    const bool wraps = options.wrap && options.width > 0;
    const float limit = options.width + WRAP_TOLERANCE * options.size;
    // `line` is what has been accepted so far, and `atLastBreak` is a copy of it from the last
    // place where it may end.
    TextLayout::Line line{first, first};
    TextLayout::Line atLastBreak = line;
    float pen = 0;
    for (int i = first; i < std::ssize(characters); ++i) {
        const RichCharacter& character = characters[i];
        if (i > first) pen += Kerning(characters[i - 1], character) * options.size;
        // An indent is a least position, not a shift: a pen already past it stays put. Pens set
        // beyond the final break are set again when the next line starts there.
        pens[i] = std::max(pen, character.indent.units + character.indent.share * options.width);
        pen = pens[i] + Advance(character) * options.size;
        // Blanks neither force a wrap nor count in the width, so spaces at the end of a line do
        // not disturb its alignment.
        if (!IsBlank(character)) {
            // With room for four letters, `ab cd` overflows at `d` and goes back to the end after
            // the space, with the width of `ab`. The next line starts at `c`.
            if (wraps && pen > limit && atLastBreak.end > first) return atLastBreak;
            // Past the first character only, so that a line takes at least one and `Of` moves on.
            // Without `breakWords` a long word runs over the limit instead.
            if (wraps && pen > limit && options.breakWords && i > first) return line;
            line.width = pen;
        }
        line.end = i + 1;
        // The line break belongs to the line it ends, so one at the very end of the text opens no
        // further line.
        if (character.code == U'\n') break;
        if (MayBreakAfter(characters, i)) atLastBreak = line;
    }
    return line;
}

}  // namespace

TextLayout TextLayout::Of(std::span<const RichCharacter> characters, const Options& options) {
    TextLayout layout;
    layout.size = options.size;
    layout.pens.resize(characters.size());
    float top = 0;
    for (int first = 0; first < std::ssize(characters); first = layout.lines.back().end) {
        Line line = FillLine(characters, first, options, layout.pens);
        const auto onLine = characters.subspan(line.first, line.end - line.first);
        // A filled line holds at least one character, so there is always a largest one.
        const RichCharacter& tallest = *std::ranges::max_element(onLine, {}, &RichCharacter::scale);
        // With capitals 0.7 high at size 20, the line is 24 high and its baseline lies 19 down,
        // which leaves 5 above the capitals and 5 below the baseline.
        const float size = options.size * tallest.scale;
        // Capitals sit in the middle of the line, which is what makes a label look centred on its button.
        line.baseline = -top - (LINE_HEIGHT + tallest.font->CapHeight()) * size / 2;
        // Spacing counts between lines but not after the last: two lines of 24 at a spacing of 1.5
        // are 36 + 24 = 60 high.
        layout.extent = {std::max(layout.extent.x, line.width), top + LINE_HEIGHT * size};
        top += LINE_HEIGHT * size * options.lineSpacing;
        layout.lines.push_back(line);
    }
    return layout;
}

Bounds TextLayout::PictureBox(const RichCharacter& character, float size) {
    // Centres the picture on the capitals: with those 0.7 high, it reaches from 0.2 below the
    // baseline to 0.9 above.
    const Vec2 corner{PICTURE_MARGIN, (character.font->CapHeight() - PICTURE_HEIGHT) / 2};
    const Vec2 extent{PictureWidth(*character.picture), PICTURE_HEIGHT};
    const float scale = size * character.scale;
    return {corner * scale, (corner + extent) * scale};
}

std::string TextLayout::BreakIntoLines(std::string_view text, int columns) {
    std::vector<RichCharacter> characters;
    while (!text.empty()) characters.push_back({.code = Utf8::TakeFirst(text)});
    const int count = static_cast<int>(characters.size());
    std::string broken;
    for (int first = 0; first < count;) {
        int end = first;
        int atLastBreak = first;
        for (; end < count && characters[end].code != U'\n'; ++end) {
            // Blanks may hang over the edge, since they are cut off below. With 4 columns, `ab cd`
            // breaks before `c`.
            if (end - first >= columns && !IsBlank(characters[end])) {
                if (atLastBreak > first) end = atLastBreak;  // else a word longer than the line breaks where it must
                break;
            }
            if (MayBreakAfter(characters, end)) atLastBreak = end + 1;
        }
        std::string line;
        for (int i = first; i < end; ++i) Utf8::Append(line, characters[i].code);
        // For a line of nothing but spaces the search gives `npos`, and adding 1 makes that 0, so
        // the line comes out empty.
        broken += line.substr(0, line.find_last_not_of(' ') + 1);
        if (end < count) broken += '\n';
        // A line break in the text is skipped, because its own was just written. After a wrap the
        // next line starts right at `end`.
        first = end < count && characters[end].code == U'\n' ? end + 1 : end;
    }
    return broken;
}
