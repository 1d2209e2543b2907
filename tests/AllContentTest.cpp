/*
 * Checks the game's content as a whole, then checks the checker. The first test expects the
 * builder, the audit of the strings and ContentRig to report nothing about the real content. The
 * others each add a small piece of content with one fault and look for the error ContentRig::Check
 * gives for it.
 */
#include "platform/text/Strings.h"
#include "support/ContentRig.h"
#include "support/GameTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

using AllContentTest = GameTest;

TEST_F(AllContentTest, EverythingBuildsAndIsWrittenInEveryLanguage) {
    EXPECT_THAT(Content::BuildEverything().errors, testing::IsEmpty());
    EXPECT_THAT(Strings::Audit(), testing::IsEmpty());
    EXPECT_THAT(ContentRig::Check().errors, testing::IsEmpty());
}

// Each of these builds without complaint; only reading it as a player would shows the fault.
TEST_F(AllContentTest, RefusesATextWhoseTermIsMissing) {
    // The orb asks for mumble_desc_lv1, while the strings supply just its name and its locked
    // text.
    AddContent(R"(
templates:
  Mumble1:
    base: DeckOrb
    children: { Sprite: { sprite: orbs/bramble } }
    components: { Attack: { locNameString: mumble, locDescStrings: [mumble_desc_lv1], Level: 1 } }
strings:
  Orbs/mumble_name: { en: Mumble, es: Murmullo }
  Orbs/mumble_desc_locked: { en: Hm., es: Hm. }
)");
    // AllOf inside Contains requires a single error that names the orb, the term and the reason
    // together.
    EXPECT_THAT(ContentRig::Check().errors,
                Contains(AllOf(HasSubstr("Mumble1"), HasSubstr("Orbs/mumble_desc_lv1"), HasSubstr("no strings"))));
}

TEST_F(AllContentTest, RefusesAPlaceInATextThatNothingFills) {
    AddContent(R"(
assets:
  HollowRelic: { type: Relics.Relic, locKey: hollow, sprite: ui/arrow, effect: NONE, globalRarity: UNAVAILABLE }
strings:
  Relics/hollow_name: { en: Hollow, es: Hueco }
  Relics/hollow_desc: { en: "Deals {[NOTHING]}.", es: "Hace {[NOTHING]}." }
  Relics/hollow_desc_locked: { en: Empty., es: Vacío. }
)");
    // The relic's effect is NONE, so no value stands behind the placeholder. Both translations use
    // it, and each language must get its own error.
    const auto errors = ContentRig::Check().errors;
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("HollowRelic"), HasSubstr("{[NOTHING]}"), HasSubstr("English"))));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("HollowRelic"), HasSubstr("{[NOTHING]}"), HasSubstr("Español"))));
}

TEST_F(AllContentTest, RefusesTwoThingsWithOnePictureButLetsAnOrbsLevelsShareIt) {
    // Copycat1 borrows the picture of the bramble orb, and Copycat2 inherits it through its base.
    AddContent(R"(
templates:
  Copycat1:
    base: DeckOrb
    children: { Sprite: { sprite: orbs/bramble } }
    components: { Attack: { locNameString: copycat, Level: 1, NextLevelPrefab: $Copycat2 } }
  Copycat2:
    base: Copycat1
    components: { Attack: { Level: 2, NextLevelPrefab: none } }
strings:
  Orbs/copycat_name: { en: Copycat, es: Imitador }
  Orbs/copycat_desc_locked: { en: Seen it., es: Ya visto. }
)");
    const auto errors = ContentRig::Check().errors;
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("Copycat"), HasSubstr("orbs/bramble"), HasSubstr("the orb bramble"))));
    // The clash with bramble must be reported, but the two levels of one orb must not be held
    // against each other.
    EXPECT_THAT(errors, testing::Not(Contains(HasSubstr("the orb copycat"))));
}

}  // namespace
