/*
 * Builds a battle around each of four peg-making layouts, pops one of the pegs it finds there, and
 * expects a field reset to bring that peg back.
 */
#include "support/BattleTest.h"

namespace {

class GeneratedPegsTest : public BattleTest {};

TEST_F(GeneratedPegsTest, ABattleRefreshesThePegsThatItsLayoutMade) {
    for (const char* layout :
         {"base: Wheel", "base: MirrorPeg", "base: PegField, components: { SpriteRenderer: { size: [4, 4] } }",
          "base: CoveredGrid, components: { SpriteRenderer: { size: [4, 4] }, RandomObscuredPegGrid: { pegTypeCounts: "
          "[8, 0] } }"}) {
        Start({.roomChanges = fmt::format("pegLayout: {{ PegLayoutPrefab: {{ base: SparringPegs, children: {{ Bombs: "
                                          "none, Made: {{ position: [4, -2], {} }} }} }} }}",
                                          layout)});
        const auto last = Controller()->Object().GetAllInChildren<Peg>().back();
        // Made REGULAR before the hit, so that a role the peg may have been dealt doesn't decide
        // how it reacts.
        last->ConvertPegToType(Peg::PegType::REGULAR);
        last->PegActivated(false);
        ASSERT_TRUE(last->IsDisabled()) << layout;

        // The reset follows directly, with no frame between, so the peg has to be back by the time
        // the call returns.
        Controller()->ResetField();
        EXPECT_FALSE(last->IsDisabled()) << layout;
    }
}

}  // namespace
