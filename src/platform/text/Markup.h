#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class Font;
class Sprite;

/// One character or inline picture of a text, with all that the tags around it say.
struct RichCharacter {
    /// How far from the left edge of the box a character stands at least.
    struct Indent {
        float units = 0;
        float share = 0;  ///< Of the box's width.
    };

    const Font* font = nullptr;
    char32_t code = 0;
    const Sprite* picture = nullptr;
    float scale = 1;
    std::optional<Color> color{};
    Indent indent{};
};

/// Reads `<style=name>…</style>`, `<indent=8%>…</indent>` and `<sprite name="name">`. Anything else is plain text.
namespace Markup {

std::vector<RichCharacter> Parse(std::string_view text, const Font& font);

/// Whether every tag is understood and closed.
bool IsSound(std::string_view text);

}  // namespace Markup
