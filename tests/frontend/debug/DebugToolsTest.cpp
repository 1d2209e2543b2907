/*
 * Covers the developer tools: debug keys, peg logs, pool filling and showcase scenes. Each test
 * places the tool's template on its own, drives it by a key, by static game events or by passing
 * time, and reads the result from the scene, the log or the content.
 */
#include "battle/flow/BattleController.h"
#include "platform/input/VirtualInput.h"
#include "platform/text/Text.h"
#include "run/deck/DeckManager.h"
#include "run/relics/RelicManager.h"
#include "support/MenuTest.h"

namespace {

using DebugToolsTest = MenuTest;

TEST_F(DebugToolsTest, TheKeysWorkOnlyInADebugBuildAndThePanelNever) {
    const auto keys = Place("Keys: { base: DebugKeys }");
    VirtualInput::TapKey(Key::F6);
    Advance(0.2f);
    // Compared with the build constant, so the test holds in debug and release builds alike: the
    // key opens the list in one and does nothing in the other.
    EXPECT_EQ(static_cast<bool>(Find("BuildOrder")), Application::IS_DEBUG_BUILD);
    EXPECT_FALSE(Find("Panel"));

    // Activated directly, since the key may not work in this build and the list's text should be
    // checked in both.
    keys->FindChild("BuildOrder")->SetActive(true);
    EXPECT_THAT(Find("List")->Get<Text>()->GetText(),
                testing::ContainsRegex(R"(\[1\] "MainMenu" \(.*main-menu.yaml\))"));
}

TEST_F(DebugToolsTest, PegsAreCountedFromBombToBombOnlyWhileTheCounterLives) {
    const auto logs = Place("Logs: { base: DebugLogs }");
    const auto throwAfter = [](int hits) {
        for (int i = 0; i < hits; ++i) Peg::OnPegActivated(Peg::PegType::REGULAR, nullptr);
        BattleController::OnBombThrown();
    };
    throwAfter(2);
    throwAfter(2);
    // Two bombs log "2" twice. A count that ran on after the first bomb would log 4 the second
    // time.
    EXPECT_EQ(TakeLogged("Pegs destroyed 2"), 2);
    logs->Destroy();
    throwAfter(2);
    // The peg and bomb events are static and still fire, so a listener that outlived its destroyed
    // object would show up here.
    EXPECT_EQ(TakeLogged("Pegs destroyed"), 0);
}

TEST_F(DebugToolsTest, ThePoolsCanBeFilledOutsideARun) {
    Place("Pools: { base: DebugPools }");
    EXPECT_FALSE(Content::Get<DeckManager>("DeckManager")->CommonOrbPool.empty());
    EXPECT_FALSE(Content::Get<Relics::RelicManager>("RelicManager")->BossRelicPool.empty());
}

TEST_F(DebugToolsTest, TheShowcasesMoveTheirCast) {
    Place(R"(
        Runner: { components: { Animator: {}, WembaMakeDudesRun: { nubbin: ., nubbinMoveTime: 1 } } }
        Lens: { components: { Camera: {} } }
        Walker:
          components:
            Animator: {}
            DragonTrailerScene: { nubbin: ., nubbinAnimator: ., cam: Lens, nubbinEndPos: [3, 0], cameraEndPos: [9, 0] }
    )");
    Advance(1.9f);
    EXPECT_EQ(Find("Runner")->Position().x, 20);
    // The camera stands still while the runner is done, so its later move belongs to the walker's
    // scene.
    EXPECT_EQ(Find("Lens")->Position().x, 0);
    Advance(4.2f);
    EXPECT_EQ(Find("Walker")->Position().x, 3);
    EXPECT_EQ(Find("Lens")->Position().x, 9);
}

}  // namespace
