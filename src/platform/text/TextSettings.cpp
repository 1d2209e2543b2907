/*
 * Reads the setting `text` and hands out its fonts, styles and pictures by name. The constructor
 * checks the keys and loads colors and languages at once, while fonts and styles are read on first
 * request and then kept in maps. Pointers to kept styles stay valid, because a map does not move
 * its entries when it grows.
 */
#include "platform/text/TextSettings.h"

#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/core/Application.h"
#include "platform/core/Service.h"
#include "platform/render/Sprite.h"
#include "platform/text/Font.h"

void FontName::Load(const Node& node, const LoadContext&) {
    name = node.Text();
    // The lookup also opens the font, so a wrong name or an unreadable file is reported while
    // content loads.
    if (!TextSettings::Get().FindFont(name)) node.Fail("expected one of the fonts of the setting text, not " + name);
}

const Font& FontName::Resolve() const {
    const Font* font = TextSettings::Get().FindFont(name.empty() ? "body" : name);
    if (!font) throw ContentError("the setting text has no font for the body");
    return *font;
}

void TextStyle::Describe(Fields<TextStyle>& fields) {
    fields.Add("color", &TextStyle::color)
        .Add("font", &TextStyle::font)
        .Add("scale", &TextStyle::scale)
        .Add("icon", &TextStyle::icon);
}

TextSettings& TextSettings::Get() { return Service<TextSettings>(); }

TextSettings::TextSettings() : _setting(Content::Setting("text")) {
    _setting.AllowOnly({"languages", "fonts", "styles", "sprites", "color", "outlineColor"});
    if (_setting["color"]) Values::Load(color, _setting["color"]);
    if (_setting["outlineColor"]) Values::Load(outlineColor, _setting["outlineColor"]);
    Values::Load(languages, _setting["languages"]);
}

const Font* TextSettings::FindFont(std::string_view name) {
    if (const auto found = _fonts.find(name); found != _fonts.end()) return found->second;
    const Node& file = _setting["fonts"][name];
    if (!file) return nullptr;
    const Font* font = Font::Open(Application::Options().assetFolder / "fonts" / file.Text());
    if (!font) file.Fail("expected a font file that can be read, not " + file.Text());
    return _fonts[std::string(name)] = font;
}

const TextStyle* TextSettings::FindStyle(std::string_view name) {
    if (const auto found = _styles.find(name); found != _styles.end()) return &found->second;
    const Node& style = _setting["styles"][name];
    // A missing style is not remembered, so each request for it looks in the setting again.
    return style ? &_styles.emplace(name, Values::Read<TextStyle>(style)).first->second : nullptr;
}

const Sprite* TextSettings::FindPicture(std::string_view name) const {
    // An alias wins over a picture that has the same name; a name without an alias is looked up as
    // it stands.
    const Node& alias = _setting["sprites"][name];
    return Content::Find<Sprite>(alias ? std::string_view(alias.Text()) : name).Get();
}
