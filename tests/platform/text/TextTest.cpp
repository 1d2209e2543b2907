/*
 * Checks text from its markup down to the pixels it draws. Most of the tests need no picture: they
 * place a label through the shared fixture, change its text, term or language, and read back the
 * characters, the line layout or the list of overflowing texts. The plain line breaker is tested
 * without any fixture, as it works on a string and a column count. A second fixture renders
 * offscreen and finds the red pixels of a letter in a screenshot, so its labels are coloured pure
 * red.
 */
#include "platform/text/Text.h"

#include <fmt/ranges.h>

#include "platform/render/Screenshot.h"
#include "platform/text/TextParameters.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Layout.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Inherits the base constructors so that a derived fixture can pass its own options. That way in
// bypasses the default constructor, so AddStrings does not run and Test/heal is not there for the
// drawn tests.
class TextTest : public GameTest {
protected:
    using GameTest::GameTest;

    TextTest() { AddStrings(); }

    void AddStrings() {
        AddContent(R"(
strings:
  Test/heal: { en: "Heal {[HP]}", es: "Cura {[HP]}" }
)");
    }

    // Doubled braces come out of fmt as single ones, while the lone pairs take the box size and
    // the fields. The screen carries TextParameters because a term looks for its values in the
    // label's parents.
    Ref<Text> Label(std::string_view fields, Vec2 box = {200, 100}) {
        return Place(fmt::format(R"(
Screen:
  components: {{ Canvas: {{}}, TextParameters: {{}} }}
  children:
    Label: {{ rect: {{ size: [{}, {}] }}, components: {{ Text: {{ {} }} }} }}
)",
                                 box.x, box.y, fields))
            ->GetInChildren<Text>();
    }

    /// The characters as they show, with "#" for a picture.
    static std::string Shown(std::string_view markup) {
        std::string shown;
        for (const auto& character : Markup::Parse(markup, FontName().Resolve())) {
            Utf8::Append(shown, character.picture ? U'#' : character.code);
        }
        return shown;
    }
};

// Unknown tags and unknown pictures stay as typed, so a mistake shows on screen. A style may bring
// a picture of its own, as crit does, and a character cut off in the middle of its bytes turns
// into a question mark.
TEST_F(TextTest, TagsVanishAndBadMarkupStays) {
    const std::pair<const char*, const char*> CASES[] = {
        {"<style=good>¡Ñu…!</style>", "¡Ñu…!"},
        {"<sprite name=\"BULLET\"><indent=8%>a</indent>", "#a"},
        {"<style=crit>a</style>", "#a"},
        {"<style=nope>a</style>", "<style=nope>a</style>"},
        {"<indent=wide><sprite name=nope>", "<indent=wide><sprite name=nope>"},
        {"1 < 2 <style=good>b</style> <", "1 < 2 b <"},
        {"cut \xC3", "cut ?"},
    };
    for (const auto& [markup, shown] : CASES) EXPECT_EQ(Shown(markup), shown);
}

TEST_F(TextTest, LinesWrapAtSpacesAndKeepTheirIndent) {
    const auto text = Label("size: 20");
    text->SetText("<indent=10%>mmmmmm mmmmmm</indent>\nend\n");
    const TextLayout& layout = text->Fitted();
    // Six letters and a space fill the first line, so the second starts at character 7, and its
    // pen stands at 10% of the 200 wide box, which is 20. The final newline opens no fourth line.
    // At 24 a line the height is 72, or 48 once the box is wide enough for the two words to share
    // a line.
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[1].first, 7);
    EXPECT_FLOAT_EQ(layout.pens[7], 20);
    EXPECT_EQ(layout.pens[layout.lines[2].first], 0);
    EXPECT_FLOAT_EQ(text->PreferredHeight(200), 72);
    EXPECT_FLOAT_EQ(text->PreferredHeight(text->PreferredWidth()), 48);
}

TEST_F(TextTest, AWordWiderThanTheBoxBreaksAtItsEdgeAndAPathAtItsSlashes) {
    const auto text = Label("size: 20", {200, 400});
    const std::string longName(40, 'm');
    text->SetText(fmt::format("Kept in /home/{}/saves for now", longName));
    const TextLayout& layout = text->Fitted();
    EXPECT_LE(layout.extent.x, 200);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) lines.push_back(text->GetText().substr(line.first, line.end - line.first));
    EXPECT_EQ(lines.front(), "Kept in /home/");
    // The ranges of the lines must join up to the whole text, so spaces at a break still belong to
    // a line and no character is lost or doubled.
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "")), text->GetText());
    EXPECT_GT(lines.size(), 3u);
    EXPECT_FLOAT_EQ(text->PreferredHeight(200), layout.extent.y);  // a box sized to the text holds every piece
    EXPECT_THAT(Text::FindOverflowing(), testing::IsEmpty());
}

// A space at a break gives way to the newline, whereas after a slash or hyphen, or inside a word
// too long for a line, the newline is added. With 20 columns, "saves in /home/" takes 15 and
// "someone/" would make 23, so the line ends at the slash. Columns count characters, not bytes:
// three accented letters of two bytes fit in 3.
TEST(PlainTextTest, LinesBreakWhereADrawnTextsWouldAndStayWithinTheirCharacters) {
    const struct {
        std::string_view text;
        int columns;
        std::string_view broken;
    } CASES[] = {
        {"Nubbin cannot go on: another launch", 20, "Nubbin cannot go on:\nanother launch"},
        {"saves in /home/someone/a-long-folder/Nubbin, and", 20,
         "saves in /home/\nsomeone/a-long-\nfolder/Nubbin, and"},
        {"a averylongwordwithnobreak b", 10, "a\naverylongw\nordwithnob\nreak b"},
        {"one\n\ntwo three\n", 5, "one\n\ntwo\nthree\n"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const auto& [text, columns, broken] : CASES) EXPECT_EQ(TextLayout::BreakIntoLines(text, columns), broken);
}

// The first label may go down to size 16 and ends up about as wide as its box of 150. The second
// must stop at 36, still too wide, and the third wraps to more height than 30 allows, so these two
// are reported.
TEST_F(TextTest, ATextShrinksToFitAndIsReportedWhenItCannot) {
    const auto shrinking = Label("text: Unbreakable, size: 40, minSize: 16", {150, 50});
    const auto wide = Label("text: Unbreakable, size: 40, minSize: 36", {150, 50});
    const auto tall = Label("text: one two three four five six, size: 24", {150, 30});
    EXPECT_THAT(shrinking->Fitted().extent.x, testing::FloatNear(145, 6));
    EXPECT_THAT(Text::FindOverflowing(), ElementsAre(wide, tall));
}

TEST_F(TextTest, ATermFollowsParametersAndLanguage) {
    const auto text = Label("term: Test/heal");
    EXPECT_EQ(text->GetText(), "Heal {[HP]}");
    text->GetInParents<TextParameters>()->Set("HP", 2.5f);
    EXPECT_EQ(text->GetText(), "Heal 2.5");

    // An inactive text must still follow the language, or it would show the old one when it is
    // switched on again.
    text->Object().SetActive(false);
    Strings::SetLanguage("Español");
    EXPECT_EQ(text->GetText(), "Cura 2.5");
    EXPECT_EQ(Strings::TranslateInto(Strings::ENGLISH, "Test/heal", {{"HP", "3"}}), "Heal 3");

    // An unknown term set while running leaves the text empty, but the same term in content is
    // refused as it loads.
    text->SetTerm("Test/unknown");
    EXPECT_EQ(text->GetText(), "");
    EXPECT_THROW(Label("term: Test/unknown"), ContentError);
}

TEST_F(TextTest, TheLanguageIsRemembered) {
    Strings::SetLanguage("Español");
    // A language that does not exist must leave the choice before it standing, both now and after
    // the relaunch.
    Strings::SetLanguage("Klingon");
    Relaunch();
    EXPECT_EQ(Strings::CodeOf(Strings::CurrentLanguage()), "es");
}

// In the last entry the unquoted comma ends the value, so YAML reads "please" as a further key,
// which is no language code. Faults of other terms are dropped first, so that the list holds just
// these four, in the order they are written.
TEST_F(TextTest, TheAuditFindsFaultyTerms) {
    AddContent(R"(
strings:
  Faulty/lone: { en: Alone }
  Faulty/parameter: { en: "{[A]}", es: "{[B]}" }
  Faulty/tag: { en: <style=good>a, es: a }
  Faulty/comma: { en: Yes, please, es: Sí }
)");
    auto faults = Strings::Audit();
    std::erase_if(faults, [](const std::string& fault) { return fault.find("Faulty/") == std::string::npos; });
    EXPECT_THAT(faults, ElementsAre(HasSubstr("missing in Español"), HasSubstr("parameters"), HasSubstr("tag"),
                                    HasSubstr("no language code")));
}

class DrawnTextTest : public TextTest {
protected:
    DrawnTextTest() : TextTest(Offscreen()) { Place("Camera: { components: { Camera: {} } }"); }

    static ApplicationOptions Offscreen() {
        ApplicationOptions options = Headless();
        options.video = VideoMode::OFFSCREEN;
        return options;
    }

    /// The box round the pure red pixels near the middle of the screen.
    static Bounds RedInk() {
        const Screenshot shot = Screenshot::Take();
        Bounds ink{Vec2(1e4f), Vec2(0)};
        for (float y = 200; y < 520; ++y) {
            for (float x = 400; x < 880; ++x) {
                const Color pixel = shot.At({x, y});
                if (pixel.r < 0.6f || pixel.g > 0.3f) continue;
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }
};

TEST_F(DrawnTextTest, CapitalsAreCentredAndFollowTheirOffsets) {
    const auto text = Label("text: H, size: 60, color: '#ff0000'");
    Step();
    EXPECT_LT(Math::Distance(RedInk().Center(), {640, 360}), 1.5f);
    text->SetCharacterOffset(0, {0, 30});
    EXPECT_LT(Math::Distance(RedInk().Center(), {640, 390}), 1.5f);
}

TEST_F(DrawnTextTest, ATextNeedsNoCanvas) {
    Place("Sign: { position: [1, 0], components: { Text: { text: H, size: 1, color: '#ff0000' } } }");
    Step();
    EXPECT_GT(RedInk().Size().y, 10);
    EXPECT_GT(RedInk().min.x, 645);
}

// Forty cards, each a picture with an outlined label, must take two draw calls at most. Grouping
// must not change what covers what, though: the second part puts a label between two pictures of
// the same look, and if both were drawn before it, its red would show.
TEST_F(DrawnTextTest, LabelledPicturesShareDrawCallsAndKeepTheirOrder) {
    Place(R"(
Screen:
  components: { Canvas: {} }
  children:
    Grid:
      components: { GridLayout: { cell: [100, 50], spacing: 20, columns: 8 } }
)");
    AddContent(R"(
templates:
  TestCard:
    components: { Image: { sprite: ui/panel } }
    children: { Label: { components: { Text: { text: Acorn, outline: 0.1 } } } }
)");
    const auto grid = Scenes::Find<GridLayout>();
    for (int i = 0; i < 40; ++i) Instantiate(Content::GetTemplate("TestCard"), {.parent = grid->Object()});
    Step();
    EXPECT_LE(Screenshot::Take().DrawCalls(), 2);

    grid->Object().Destroy();
    Place(R"(
Stack:
  components: { Canvas: {} }
  children:
    Under: { components: { Image: { color: ink } } }
    Label: { components: { Text: { text: H, size: 60, color: '#ff0000' } } }
    Over: { components: { Image: { color: ink } } }
)");
    Step();
    EXPECT_LT(RedInk().Size().x, 0) << "the label is hidden";
}

}  // namespace
