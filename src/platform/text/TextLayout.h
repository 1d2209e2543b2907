#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/text/Markup.h"

/// Characters broken into lines. Positions count from the top left corner of the text, so y is negative.
struct TextLayout {
    struct Options {
        float size = 1;
        float width = 0;  ///< Of the box; 0 for none.
        bool wrap = true;
        float lineSpacing = 1;
        /// Breaks a word wider than the box, such as a long name, where it meets the edge.
        bool breakWords = true;
    };

    struct Line {
        int first = 0;  ///< Index of its first character.
        int end = 0;
        float width = 0;  ///< Without trailing spaces.
        float baseline = 0;
    };

    /// Lines break after spaces, hyphens and slashes; a word wider than the box breaks at its edge, or sticks out of it
    /// when `breakWords` is off.
    static TextLayout Of(std::span<const RichCharacter> characters, const Options& options);

    /// Plain text broken where a drawn text's lines may break, each line `columns` characters at most, and a longer
    /// word where it must: for a text that the system shows in a font of its own, which the game cannot measure.
    static std::string BreakIntoLines(std::string_view text, int columns);

    /// The box of an inline picture against its pen position.
    static Bounds PictureBox(const RichCharacter& character, float size);

    float size = 0;
    Vec2 extent{0, 0};
    std::vector<Line> lines;
    std::vector<float> pens;  ///< The x of each character.
};
