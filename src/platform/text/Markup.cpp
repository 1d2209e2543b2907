/*
 * Turns marked-up text into a flat list of characters, each with the font, scale, colour and
 * indent in force where it stands. One walk from front to back keeps a stack of styles and a stack
 * of indents, and copies their tops into each character it adds. Whatever is no valid tag goes
 * through as ordinary characters. The same walk notes whether the tags were in order, which is all
 * that the soundness check reads.
 */
#include "platform/text/Markup.h"

#include <cctype>
#include <charconv>

#include "platform/render/Sprite.h"
#include "platform/text/TextSettings.h"
#include "platform/text/Utf8.h"

namespace {

constexpr char32_t PICTURE_CODE = U'\uFFFC';

/// What follows `prefix` in the tag, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    const bool isQuoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

/// Walks through a text and keeps track of the open tags.
class Parser {
public:
    Parser(std::string_view text, const Font* font) : _styles{RichCharacter{font}} {
        characters.reserve(text.size());
        while (!text.empty()) {
            if (!TakeTag(text)) Add(Utf8::TakeFirst(text));
        }
        // Each stack starts with a base entry that is never popped, so more than one left over
        // means an unclosed tag.
        if (_styles.size() > 1 || _indents.size() > 1) isSound = false;
    }

    std::vector<RichCharacter> characters;
    bool isSound = true;

private:
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos) return false;
        if (!Apply(text.substr(1, end - 1))) {
            // A `>` was found, so `text[1]` exists. A letter or slash there makes a failed tag a
            // mistake, while `<3 you>` passes as plain text.
            const bool meantAsTag = text[1] == '/' || std::isalpha(static_cast<unsigned char>(text[1]));
            if (meantAsTag) isSound = false;
            // Only the `<` is then added as a character, and the rest is scanned again. In `a < b
            // <style=x>` the real tag is still found that way.
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/style") return Close(_styles);
        if (tag == "/indent") return Close(_indents);
        if (const auto name = ValueAfter("style=", tag)) return OpenStyle(*name);
        if (const auto amount = ValueAfter("indent=", tag)) return OpenIndent(*amount);
        if (const auto name = ValueAfter("sprite name=", tag)) {
            return AddPicture(TextSettings::Get().FindPicture(*name));
        }
        return false;
    }

    bool OpenStyle(std::string_view name) {
        const TextStyle* style = TextSettings::Get().FindStyle(name);
        if (!style) return false;
        // Starting from the enclosing style lets nested ones inherit. Scales multiply, so 0.5
        // inside 1.5 gives 0.75, while a font or colour replaces the outer one.
        RichCharacter look = _styles.back();
        if (style->color) look.color = style->color;
        if (style->font) look.font = &style->font->Resolve();
        look.scale *= style->scale;
        _styles.push_back(look);
        // Comes after the push, so that the icon takes the new style's scale. A style without an
        // icon is still valid, hence the ignored result.
        AddPicture(style->icon.Get());
        return true;
    }

    bool OpenIndent(std::string_view amount) {
        const bool isPercentage = amount.ends_with('%');
        if (isPercentage) amount.remove_suffix(1);
        float number = 0;
        const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), number);
        // The whole amount must be a number: `8px` and an empty amount are refused, while `8%` has
        // lost its sign by now and gives a share of 0.08.
        if (error != std::errc() || end != amount.data() + amount.size()) return false;
        _indents.push_back(isPercentage ? RichCharacter::Indent{0, number / 100} : RichCharacter::Indent{number, 0});
        return true;
    }

    template <class Stack>
    static bool Close(Stack& stack) {
        // The base entry must stay, since `Add` reads the top of both stacks. A stray closing tag
        // therefore fails and is shown as text.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    bool AddPicture(const Sprite* picture) {
        if (picture) Add(PICTURE_CODE).picture = picture;
        return picture != nullptr;
    }

    // The reference holds only until the next character is added, which may move the list.
    RichCharacter& Add(char32_t code) {
        RichCharacter& character = characters.emplace_back(_styles.back());
        character.code = code;
        character.indent = _indents.back();
        return character;
    }

    std::vector<RichCharacter> _styles;
    std::vector<RichCharacter::Indent> _indents{RichCharacter::Indent{}};
};

}  // namespace

std::vector<RichCharacter> Markup::Parse(std::string_view text, const Font& font) {
    return std::move(Parser(text, &font).characters);
}

// The font is only copied along while parsing, never used, so null will do here.
bool Markup::IsSound(std::string_view text) { return Parser(text, nullptr).isSound; }
