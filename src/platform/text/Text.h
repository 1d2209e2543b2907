#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/render/SortingLayer.h"
#include "platform/text/Strings.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSettings.h"
#include "platform/ui/Graphic.h"

/// Rich text in its object's rectangle, or round the object's position when that has no size. It shows either a term,
/// which follows the language and the nearest `TextParameters`, or a text that code has set. It works on a canvas and
/// on a bare object in the world, and lays itself out only when drawn or measured. See docs/content/text.md.
class Text final : public Graphic {
public:
    enum class Align { LEFT, CENTER, RIGHT };
    enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

    static void Describe(Fields<Text>& fields);
    /// The texts now showing that leave their box.
    static std::vector<Ref<Text>> FindOverflowing();

    Text();

    /// What it shows, with its tags; for a term, the translation.
    const std::string& GetText() const;
    /// Drops the term.
    void SetText(std::string text);
    const std::string& GetTerm() const { return _term.key; }
    /// An unknown term shows nothing.
    void SetTerm(std::string term);
    /// Looks the term up again. Changes of language and of parameters do so by themselves.
    void Retranslate();

    /// The height of the type, in the object's own units.
    float Size() const { return _size; }
    void SetSize(float size);

    /// Tags do not count; an inline picture counts as one.
    int CharacterCount() const;
    /// Shifts one character, in the object's own units, without disturbing the others.
    void SetCharacterOffset(int index, Vec2 offset);
    Vec2 CharacterOffset(int index) const;
    void ClearCharacterOffsets() { _offsets.clear(); }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// The lines as they stand in the box, after any shrinking.
    const TextLayout& Fitted() const;
    bool Overflows() const;

    void Draw(Painter& painter, Color tint) override;

    Align align = Align::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    /// As a share of the size: 0.1 is a bold one.
    float outline = 0;
    Color outlineColor;
    /// Only the first so many are drawn, each where it will finally stand: for writing a line out.
    int visibleCharacters = ALL_CHARACTERS;

private:
    void OnLoaded() override;
    void OnActivated() override;
    void OnRehomed() override;

    void EnsureDrawn();
    void Forget();
    const std::vector<RichCharacter>& Characters() const;
    TextLayout LayOut(float size, float width) const;
    /// Calls `visit(character, pen)` for each character that shows.
    template <class Visit>
    void ForEachVisible(Visit visit) const;

    mutable std::string _text;
    Term _term;
    FontName _font;
    float _size = 24;
    float _minSize = 0;
    float _lineSpacing = 1;
    bool _wrap = true;
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;

    std::vector<Vec2> _offsets;
    mutable std::string _translatedInto;
    mutable std::optional<std::vector<RichCharacter>> _characters;
    mutable std::optional<TextLayout> _fitted;
    mutable Vec2 _fittedBox{0, 0};
};
