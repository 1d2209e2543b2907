#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/content/TypeInfo.h"
#include "platform/core/Math.h"

class Font;
class Sprite;
template <class T>
class Fields;

/// A field that names one of the fonts of the setting `text`. Left out, it means "body".
struct FontName {
    void Load(const Node& node, const LoadContext& context);
    const Font& Resolve() const;

    std::string name;
};

/// What `<style=name>` does to the characters within it.
struct TextStyle {
    static void Describe(Fields<TextStyle>& fields);

    std::optional<Color> color;
    std::optional<FontName> font;
    float scale = 1;
    Ref<Sprite> icon;  ///< Stands before the first character.
};

/// The setting `text`: languages, fonts, styles and inline pictures.
class TextSettings {
public:
    static TextSettings& Get();

    TextSettings();

    /// Null when there is none of that name.
    const Font* FindFont(std::string_view name);
    const TextStyle* FindStyle(std::string_view name);
    /// By a name of the setting's `sprites`, or by the picture's own.
    const Sprite* FindPicture(std::string_view name) const;

    /// Codes by language name.
    std::map<std::string, std::string, std::less<>> languages;
    /// Of a text that gives none.
    Color color;
    Color outlineColor = Color::BLACK;

private:
    Node _setting;
    std::map<std::string, const Font*, std::less<>> _fonts;
    std::map<std::string, TextStyle, std::less<>> _styles;
};
