/*
 * Feeds content written as text to the library and checks what is built from it: assets and
 * templates with inheritance, clones, patterns that expand into many children, and the errors for
 * broken entries. The sample types tell through Describe which names the text may use for their
 * fields and methods, and REGISTER_TYPE makes the types known by name. The fixture's constructor
 * loads the shared assets and templates before each test, and the tests then look them up,
 * instantiate them or place further text that builds on them.
 */
#include <fstream>

#include "platform/content/ContentLibrary.h"
#include "support/GameTest.h"

namespace {

// Values combine as bits: the list [SWEET, ODD] is read as 1 + 256 = 257. ODD does not fit in a
// byte, so a field stored too narrowly would show.
enum class Flavour { NONE = 0, SWEET = 1, SOUR = 2, ODD = 256 };

struct Recipe : Asset {
    static void Describe(Fields<Recipe>& fields) { fields.Add("cups", &Recipe::cups).Add("next", &Recipe::next); }
    int cups = 1;
    Ref<Recipe> next;
};
REGISTER_TYPE(Recipe);

// Neither a component nor an entity, so a Ref<Edible> shows that a handle can be typed by a plain
// base class of a component.
struct Edible {
    virtual ~Edible() = default;
    int bites = 0;
};

// The inherited bites is left out of Describe on purpose of the clone test: a field that is not
// declared is not copied and starts at 0 in the clone.
struct Jam : Component, Edible {
    static void Describe(Fields<Jam>& fields) {
        fields.Add("weight", &Jam::weight).Add("flavour", &Jam::flavour).Add("color", &Jam::color);
        fields.Add("recipe", &Jam::recipe).Add("others", &Jam::others).Add("snack", &Jam::snack);
        fields.Add("onOpened", &Jam::onOpened).Method("Bite", &Jam::Bite);
    }
    void Bite(int count) { bites += count; }

    float weight = 1;
    Flavour flavour = Flavour::NONE;
    Color color;
    Ref<Recipe> recipe;
    std::vector<Ref<SceneObject>> others;
    Ref<Edible> snack;
    BoundEvent<int> onOpened;
};
REGISTER_TYPE(Jam);

// Adds no fields and describes none of its own. As a Jam by inheritance it takes the place of the
// Jam that BigJar gets from Jar, instead of standing beside it.
struct Marmalade : Jam {};
REGISTER_TYPE(Marmalade);

class ContentTest : public GameTest {
protected:
    ContentTest() {
        // The references run in circles: Plum and Quince point at each other, and Jar points at
        // BigJar, whose base is Jar. A plain name such as Lid means a part of the same template,
        // while $BigJar means another template.
        AddContent(R"(
            assets:
              Plum: { type: Recipe, cups: 3, next: Quince }
              Quince: { base: Plum, next: Plum }
            templates:
              Jar:
                group: Pantry
                components:
                  Jam:
                    weight: 2
                    flavour: [SWEET, ODD]
                    recipe: Plum
                    others: [Lid, $BigJar]
                    snack: Lid
                    onOpened: [{ call: Bite, on: Lid }, { call: Bite, with: [10] }]
                children:
                  Lid: { position: [0, 1], components: { Jam: } }
                  Label: {}
              BigJar:
                base: Jar
                components: { Marmalade: { color: "#ff000080" } }
                children: { Lid: { scale: 2 }, Label: none })");
    }
};

TEST_F(ContentTest, ATemplateSaysOnlyWhatDiffersFromItsBase) {
    // BigJar states no group of its own; it is found in Pantry because Jar is there. The same name
    // asked for in another group gives an empty handle, as the last check shows.
    const auto big = Content::FindTemplate("BigJar", "Pantry");
    ASSERT_EQ(big->GetAll<Jam>().size(), 1U);
    const auto jam = big->Get<Marmalade>();
    EXPECT_EQ(jam->weight, 2);
    EXPECT_EQ(static_cast<int>(jam->flavour), 257);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(jam->color.a, 0.5f, 0.01f);
    // Quince states no cups, so the 3 comes from its base Plum.
    EXPECT_EQ(jam->recipe->next->cups, 3);
    EXPECT_EQ(jam->recipe->next->next, jam->recipe);
    // Jar has two children; "Label: none" takes one away and leaves Lid. An ASSERT, because the
    // next lines read child 0.
    ASSERT_EQ(big->ChildCount(), 1);
    // The position comes from Jar's Lid and the scale from BigJar's, so both entries are merged. A
    // single number for the scale fills all three axes.
    EXPECT_EQ(big->Child(0)->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(big->Child(0)->LocalScale(), Vec3(2));
    EXPECT_FALSE(Content::FindTemplate("BigJar", "Cellar"));
}

TEST_F(ContentTest, ACloneCopiesDeclaredFieldsAndPointsIntoItself) {
    const auto original = Instantiate(Content::GetTemplate("Jar"));
    original->Get<Jam>()->weight = 7;
    original->Get<Jam>()->bites = 3;
    // Added after the template was built, so the clone can have it only from the live original.
    // Its disabled state must come along too.
    original->FindChild("Label")->Add<Marmalade>()->SetEnabled(false);

    const auto clone = Instantiate(original);
    const auto jam = clone->Get<Jam>();
    const auto lid = clone->FindChild("Lid");
    EXPECT_EQ(clone->Name(), "Jar(Clone)(Clone)");
    EXPECT_EQ(jam->weight, 7);
    EXPECT_EQ(jam->bites, 0);
    // A handle to a part of the original becomes one to the matching part of the clone, while
    // handles to assets and templates outside it stay as they are.
    EXPECT_EQ(jam->others[0], lid);
    EXPECT_EQ(jam->recipe, Content::Get<Recipe>("Plum"));
    EXPECT_FALSE(clone->GetInChildren<Marmalade>()->IsEnabled());
    EXPECT_EQ(jam->others[1], Content::GetTemplate("BigJar"));

    // Clear does not touch the calls that the content bound; both still run below. The first has
    // no arguments of its own and passes on the 4 to the Lid; the second names no target, so it
    // bites its own Jam, with 10 in place of the 4.
    jam->onOpened.Clear();
    jam->onOpened(4);
    EXPECT_EQ(jam->snack->bites, 4);
    EXPECT_EQ(lid->Get<Jam>()->bites, 4);
    EXPECT_EQ(jam->bites, 10);
}

TEST_F(ContentTest, HandlesToAPartLeftOutOfACloneComeOutEmptyWhereverThePartLies) {
    const auto original = Instantiate(Content::GetTemplate("Jar"));
    const auto isLid = [](const Entity& part) {
        // The filter is handed entities of whatever kind, so the cast picks out the scene objects
        // before a name is compared.
        const auto* object = dynamic_cast<const SceneObject*>(&part);
        return object && object->Name() == "Lid";
    };
    const auto clone = Instantiate(original, {.omit = isLid});
    const auto jam = clone->Get<Jam>();
    EXPECT_FALSE(clone->FindChild("Lid"));
    // snack points at a component on the omitted Lid and others[0] at the Lid itself; both must
    // come out empty rather than point back into the original.
    EXPECT_FALSE(jam->snack);
    EXPECT_FALSE(jam->others[0]);
    EXPECT_EQ(jam->others[1], Content::GetTemplate("BigJar"));
    EXPECT_EQ(jam->recipe, Content::Get<Recipe>("Plum"));
    EXPECT_EQ(original->Get<Jam>()->snack, original->FindChild("Lid")->Get<Jam>());
}

TEST_F(ContentTest, OneEntryStandsForAPattern) {
    struct Case {
        std::string pattern;
        int count;
        Vec2 last;
    };
    // The mirrored row has 5 entries, not 6, as the one at x = 0 is its own mirror image. The arc
    // includes both ends, the ring does not repeat its start: its fourth is at 270 degrees, (0,
    // -1), moved by the position to (1, -1). The staggered grid has rows of 3 and 2, the second
    // shifted by half a column. The path is 4.5 long, yet five entries end exactly on its last
    // point, so they cannot all be 1 apart.
    const Case cases[] = {{"row: { from: [0, 0], to: [4, 2], count: 3 }", 3, {4, 2}},
                          {"row: { from: [0, 0], to: [4, 2], count: 3 }, mirror: true", 5, {-4, 2}},
                          {"arc: { center: [1, 1], radius: 2, from: 0, to: 90, count: 4 }", 4, {1, 3}},
                          {"ring: { radius: [2, 1], count: 4 }, position: [1, 0]", 4, {1, -1}},
                          {"grid: { from: [0, 0], to: [2, -1], columns: 3, rows: 2, stagger: true }", 5, {1.5f, -1}},
                          {"path: { through: [[0, 0], [2, 0], [2, 2.5]], spacing: 1 }", 5, {2, 2.5f}}};
    for (const auto& [pattern, count, last] : cases) {
        const auto shelf = Place("Shelf: { children: { Jars: { base: Jar, " + pattern + " } } }");
        // Stops the test on a wrong count, since the next line indexes the last child.
        ASSERT_EQ(shelf->ChildCount(), count) << pattern;
        EXPECT_LT(Math::Distance(shelf->Child(count - 1)->Position(), last), 1e-5f) << pattern;
    }
}

TEST_F(ContentTest, BrokenContentNamesFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: { Jelly: }", "registered component type, not \"Jelly\""},
        {"components: { Jam: { wieght: 1 } }", "no field \"wieght\"; expected one of weight,"},
        {"components: { Jam: { weight: heavy } }", "expected a number, not \"heavy\""},
        {"components: { Jam: { flavour: SALTY } }", "expected one of NONE, SWEET, SOUR, ODD"},
        {"components: { Jam: { recipe: Fig } }", "expected a Recipe, and \"Fig\" is none"},
        {"components: { Jam: { others: [Spoon] } }", "\"Spoon\" is none"},
        {"components: { Jam: { onOpened: Lick } }", "declares no method \"Lick\""},
        {"components: { Jam: { onOpened: { call: Bite, with: [1, 2] } } }", "does not take 2 arguments"},
        {"base: Pot", "there is no template \"Pot\""},
        {"colour: red", "no key \"colour\""},
        {"{ tag: A, tag: B }", "the key \"tag\" is repeated"},
        {"tag: [}", "expected node content"}};
    for (const auto& [entry, problem] : cases) {
        // The line break puts each entry on the second line of the placed text, which is why every
        // message must start with "placed:2: ".
        const std::string broken = "Broken:\n  " + entry;
        EXPECT_THAT([&] { Place(broken); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                testing::StartsWith("placed:2: "), testing::HasSubstr(problem))));
    }
    // A template that contains itself is accepted when added and refused when it is asked for.
    AddContent("templates: { Nest: { children: { Inner: { base: Nest } } } }");
    EXPECT_THROW(Content::GetTemplate("Nest"), ContentError);
    // A name that is already taken cannot be defined again.
    EXPECT_THROW(AddContent("templates: { Jar: {} }"), ContentError);
}

TEST_F(ContentTest, ASceneOfTheBuildOrderThatNoFileHoldsStopsTheStart) {
    const std::filesystem::path folder = DataFolder() / "content";
    std::filesystem::create_directory(folder);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the folder is read. Start is defined and MainMenu is not, so the error must name the latter.
    std::ofstream(folder / "scenes.yaml") << "settings: { scenes: [Start, MainMenu] }\nscenes: { Start: {} }\n";
    EXPECT_THAT([&] { ContentLibrary().AddFolder(folder); },
                testing::ThrowsMessage<ContentError>(testing::EndsWith("there is no scene \"MainMenu\"")));
}

}  // namespace
