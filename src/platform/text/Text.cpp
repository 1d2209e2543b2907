/*
 * Shows rich text on a canvas or in the world. The work runs in cached stages and on demand: a
 * term is translated, the text parsed into characters, those laid out and shrunk to the box, and
 * drawing gathers glyph quads from the result. A new text, term or size drops the caches, and a
 * changed language is noticed at the next read, so each stage calls the one before it instead of
 * reading its field. Outside a canvas, a renderer added to the object hands the drawing back to
 * the text.
 */
#include "platform/text/Text.h"

#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/core/Service.h"
#include "platform/render/Painter.h"
#include "platform/scene/Scene.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextParameters.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr float WIDEST_OUTLINE = 0.3f;
constexpr float SHRINK_STEP = 0.95f;
// What may stick out of a box, in text sizes: rounding, and the air above and below a line.
constexpr Vec2 FIT_TOLERANCE{0.01f, 0.2f};

/// A side of the box without a length sets no limit.
bool Fits(const TextLayout& layout, Vec2 box) {
    // At size 24 a single line is 28.8 high, but 4.8 of that is forgiven, so it needs only 24.
    const Vec2 needed = layout.extent - FIT_TOLERANCE * layout.size;
    return (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y);
}

/// How much of the spare room lies before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // Relies on both enums listing their values from start to end: 0, 1 and 2 become 0, a half and
    // 1.
    return static_cast<float>(alignment) / 2;
}

/// Glyphs gathered for one drawing.
struct Quads {
    void Add(const GlyphAtlas::Glyph& glyph, Vec2 pen, float size, Color color) {
        const Vec2 low = pen + glyph.box.min * size;
        const Vec2 high = pen + glyph.box.max * size;
        const Bounds& uv = glyph.uv;
        // Two triangles share the corners 0 and 2. The indices count from the vertices already
        // there, so they must be added before the new vertices: a second glyph gets 4, 5, 6, 4, 6,
        // 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
        // Image rows run downwards while the text's y runs upwards, so the low corners take the
        // larger v.
        vertices.insert(vertices.end(), {{low, {uv.min.x, uv.max.y}, color},
                                         {{high.x, low.y}, uv.max, color},
                                         {high, {uv.max.x, uv.min.y}, color},
                                         {{low.x, high.y}, uv.min, color}});
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace

/// Draws a text that no canvas does. The text adds it by itself.
class WorldTextRenderer final : public Renderer {
public:
    void Draw(Painter& painter) override {
        const auto text = Get<Text>();
        // The renderer stays on the object when it moves under a canvas, so this is asked at each
        // drawing, or the text would show twice.
        if (!text || !text->IsEnabled() || GetInParents<Canvas>()) return;
        painter.SetPlacement(PlacementOf(Object()));
        text->Draw(painter, text->color);
    }
};
REGISTER_TYPE(WorldTextRenderer);

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>()
        .Add("text", &Text::_text)
        .Add("term", &Text::_term)
        .Add("font", &Text::_font)
        .Add("size", &Text::_size)
        .Add("minSize", &Text::_minSize)
        .Add("lineSpacing", &Text::_lineSpacing)
        .Add("wrap", &Text::_wrap)
        .Add("align", &Text::align)
        .Add("verticalAlign", &Text::verticalAlign)
        .Add("outline", &Text::outline)
        .Add("outlineColor", &Text::outlineColor)
        .Add("sortingLayer", &Text::_sortingLayer)
        .Add("sortingOrder", &Text::_sortingOrder)
        .Method("SetTerm", &Text::SetTerm);
}
REGISTER_TYPE(Text);

std::vector<Ref<Text>> Text::FindOverflowing() {
    // Boxes must have their final sizes first, because overflow is measured against them.
    Canvas::LayOutNow();
    auto texts = Scenes::FindAll<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) { return !text->IsEnabled() || !text->Overflows(); });
    return texts;
}

Text::Text() {
    raycastTarget = false;
    color = TextSettings::Get().color;
    outlineColor = TextSettings::Get().outlineColor;
}

const std::string& Text::GetText() const {
    // Without a term `_text` is the source itself. With one it is only a cache, valid for the
    // language in `_translatedInto`.
    if (_term.key.empty() || _translatedInto == Strings::CurrentLanguage()) return _text;
    _translatedInto = Strings::CurrentLanguage();
    const auto parameters = GetInParents<TextParameters>();
    _text = parameters ? Strings::Translate(_term.key, parameters->All()) : Strings::Translate(_term.key);
    // `Forget` would not do here, since it clears the language mark just set and the text would be
    // translated again at each read.
    _characters.reset();
    _fitted.reset();
    return _text;
}

void Text::SetText(std::string text) {
    // Setting the same plain text again keeps the caches. With a term there is no shortcut, even
    // for equal text, because the term has to go.
    if (_term.key.empty() && text == _text) return;
    _term.key.clear();
    _text = std::move(text);
    Forget();
}

void Text::SetTerm(std::string term) {
    _term.key = std::move(term);
    // With an empty term, `GetText` returns `_text` as it is, and the old translation would stay
    // on show.
    _text.clear();
    Forget();
}

void Text::Retranslate() {
    if (!_term.key.empty()) Forget();
}

void Text::SetSize(float size) {
    _size = size;
    Forget();
}

int Text::CharacterCount() const { return static_cast<int>(Characters().size()); }

void Text::SetCharacterOffset(int index, Vec2 offset) {
    if (index < 0) return;
    // Grows only as far as needed, and an index past the end reads as no offset. Offsets belong to
    // positions, not letters, and stay when the text changes until they are cleared.
    if (index >= std::ssize(_offsets)) _offsets.resize(index + 1, Vec2(0));
    _offsets[index] = offset;
}

Vec2 Text::CharacterOffset(int index) const {
    return index >= 0 && index < std::ssize(_offsets) ? _offsets[index] : Vec2(0);
}

float Text::PreferredWidth() const {
    // An indent in per cent grows with the box, so the box must be that much wider than the text without it.
    float indentShare = 0;
    for (const RichCharacter& character : Characters()) indentShare = std::max(indentShare, character.indent.share);
    // Width 0 turns wrapping off and makes indents in per cent count as nothing. A text 92 wide
    // with an indent of 8% then asks for 92 / 0.92 = 100. A share of 1 or more could never be met
    // and is left out.
    return LayOut(_size, 0).extent.x / (indentShare < 1 ? 1 - indentShare : 1);
}

float Text::PreferredHeight(float width) const { return LayOut(_size, width).extent.y; }

const TextLayout& Text::Fitted() const {
    // Called for its effect: after a change of language it drops `_fitted`, which would otherwise
    // be returned stale below.
    GetText();
    const Vec2 box = Rect().Size();
    if (_fitted && box == _fittedBox) return *_fitted;
    TextLayout layout = LayOut(_size, box.x);
    // Shrinks by 5% at a time and ends exactly on the minimum: from 24 with a minimum of 20 it
    // tries 22.8, 21.66, 20.58 and 20. A text that still does not fit keeps that last layout, and
    // `Overflows` reports it.
    while (_minSize > 0 && layout.size > _minSize && !Fits(layout, box)) {
        layout = LayOut(std::max(layout.size * SHRINK_STEP, _minSize), box.x);
    }
    _fittedBox = box;
    return _fitted.emplace(std::move(layout));
}

bool Text::Overflows() const { return !Fits(Fitted(), Rect().Size()); }

template <class Visit>
void Text::ForEachVisible(Visit visit) const {
    const TextLayout& layout = Fitted();
    const std::vector<RichCharacter>& characters = Characters();
    const Bounds area = Rect().Area();
    // In a box 100 high, a text 40 high set to the middle starts 30 below the top edge. A text
    // larger than its box has negative spare room and sticks out evenly on both sides when
    // centred.
    const float top = area.max.y - (area.Size().y - layout.extent.y) * LeadingShare(verticalAlign);
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.min.x + (area.Size().x - line.width) * LeadingShare(align);
        for (int i = line.first; i < std::min(line.end, visibleCharacters); ++i) {
            // Blanks and control characters draw nothing, but they keep their index, so offsets
            // and `visibleCharacters` count them.
            if (characters[i].code <= U' ') continue;
            visit(characters[i], Vec2(left + layout.pens[i], top + line.baseline) + CharacterOffset(i));
        }
    }
}

void Text::Draw(Painter& painter, Color tint) {
    if (tint.a <= 0) return;
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const float size = Fitted().size;
    const float pixelsPerUnit = painter.PixelsPerUnit();
    Quads quads;
    const auto addGlyph = [&](const RichCharacter& character, Vec2 pen, float fattening, Color ink) {
        if (character.picture) return;
        // The raster size follows the pixels on screen, while the quad is sized in the object's
        // units. The two can differ because the glyph's box is kept in text sizes.
        const int rasterSize = GlyphAtlas::RasterSize(size * character.scale * pixelsPerUnit);
        const GlyphAtlas::Glyph* glyph = atlas.Find(*character.font, character.code, rasterSize, fattening);
        if (glyph) quads.Add(*glyph, pen, size * character.scale, ink);
    };

    if (outline > 0) {
        // The outline fades first, or it would show through the fading letters and darken them.
        const float alpha = Math::Clamp01(tint.a);
        // At a tint alpha of 0.5 the letters keep half their strength and the outline a quarter.
        const Color ink = outlineColor.WithAlpha(outlineColor.a * alpha * alpha);
        // All outlines are gathered before the first letter, so that no outline covers the letter
        // next to it.
        ForEachVisible([&](const RichCharacter& character, Vec2 pen) { addGlyph(character, pen, outline, ink); });
    }
    ForEachVisible([&](const RichCharacter& character, Vec2 pen) {
        // A colour from a style replaces the tint and takes only its alpha, so the text still
        // fades as a whole.
        addGlyph(character, pen, 0, character.color ? *character.color * Color::WHITE.WithAlpha(tint.a) : tint);
        if (!character.picture) return;
        const Bounds box = TextLayout::PictureBox(character, size);
        // Pictures go to the painter at once, ahead of the glyph triangles, which are drawn
        // together at the end.
        painter.DrawSprite(*character.picture, {pen + box.min, pen + box.max}, Color::WHITE.WithAlpha(tint.a));
    });
    // The atlas does not empty itself within a frame, so the places of the glyphs gathered above
    // still hold.
    if (!quads.indices.empty()) painter.DrawTriangles(atlas.Page(), quads.vertices, quads.indices);
}

void Text::OnLoaded() {
    Graphic::OnLoaded();
    if (outline > WIDEST_OUTLINE) throw ContentError(Path() + ": expected an outline as a share of the size, like 0.1");
}

void Text::OnActivated() {
    Graphic::OnActivated();
    Listen(Strings::OnLanguageChanged, &Text::Retranslate);
    Retranslate();
    EnsureDrawn();
}

// A new parent can bring another `TextParameters` or take the text off its canvas, so both the
// translation and the need for a renderer are checked again.
void Text::OnRehomed() {
    Graphic::OnRehomed();
    Retranslate();
    EnsureDrawn();
}

void Text::EnsureDrawn() {
    if (GetInParents<Canvas>() || Has<WorldTextRenderer>()) return;
    const auto renderer = Object().Add<WorldTextRenderer>();
    renderer->sortingLayer = _sortingLayer;
    renderer->sortingOrder = _sortingOrder;
}

void Text::Forget() {
    // The current language is never empty, so an empty mark forces a new translation at the next
    // read.
    _translatedInto.clear();
    _characters.reset();
    _fitted.reset();
    InvalidateLayout();
}

const std::vector<RichCharacter>& Text::Characters() const {
    // Must come before the check of `_characters`, since a new translation drops them.
    const std::string& text = GetText();
    if (!_characters) _characters = Markup::Parse(text, _font.Resolve());
    return *_characters;
}

TextLayout Text::LayOut(float size, float width) const {
    // A text that may shrink keeps its words whole while it can: a smaller word reads better than a broken one.
    const bool breakWords = _minSize <= 0 || size <= _minSize;
    return TextLayout::Of(Characters(), {size, width, _wrap, _lineSpacing, breakWords});
}
