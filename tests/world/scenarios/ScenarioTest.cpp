/*
 * Builds small scenarios from text and plays them, alone in a room or on a real map. AddTale
 * registers the content under the name "Tale" and has to run before the room is entered. Tests
 * that only need the dialogue, its hooks or the exit use Enter. Those that end in another scene
 * mostly go through EnterTaleOnMap, since it is the map controller that loads battles and treasure
 * rooms, and then wait for the scene by name.
 */
#include "hud/relics/RelicIcon.h"
#include "platform/conversation/ConversationPlayer.h"
#include "platform/ui/Image.h"
#include "run/achievements/AchievementManager.h"
#include "run/saving/SaveManager.h"
#include "support/MapRig.h"
#include "support/RoomTest.h"
#include "support/RunInterface.h"
#include "world/map/MapDataScenario.h"
#include "world/rooms/RoomExit.h"
#include "world/scenarios/DialogueAssetInteractions.h"
#include "world/scenarios/DialogueSystemScenario.h"
#include "world/treasure/ChestScenarioController.h"

namespace {

using Relics::RelicEffect;

/// Adds the scenario "Tale", of these steps.
void AddTale(Harness& game, std::string_view steps, std::string_view board = "RipplesBoard") {
    // Doubled braces are fmt's escape for single ones. The steps are inserted as an argument, so
    // callers write their braces once.
    game.AddContent(fmt::format(R"(
        assets:
          Tale: {{ type: MapDataScenario, scenarioName: Tale, navigationPegLayout: {} }}
          Scenario/Tale: {{ base: Scenario, script: {{ start: [{}] }} }}
    )",
                                board, steps));
}

class ScenarioDeviceTest : public RoomDeviceTest {};
FOR_EACH_DEVICE(ScenarioDeviceTest);

// Starts with a single orb. The first duplication is declined and the second one is forced, so the
// deck ends at 2.
TEST_P(ScenarioDeviceTest, AnswersLeadThroughTheDeckAndARelicToTheBoard) {
    AddTale(*this, R"(
        { en: Well?, es: ¿Y bien? },
        { answers: [{ en: No, es: No, then: { goto: end } }, { en: Yes, es: Sí }] },
        ChooseOrbForDuplication, { wait: MenuClosed }, { en: "{[chosenOrb]}", es: "{[chosenOrb]}" },
        ChooseOrbForDuplicationUnskippable, { wait: MenuClosed },
        OfferCommonRelic, { en: Bye, es: Adiós })");
    Enter("Tale", PAUPER);
    // Answer 0 would jump to the end. Answer 1 has no jump, so the steps after the question
    // follow.
    Press(RoomRig::Answer(1));
    Press("Back");
    // No orb was chosen, so the variable is unset and the line shows Lua's word for that.
    EXPECT_EQ(ConversationPlayer::Current()->Line(), "nil");

    Press(RoomRig::Answer(0));
    // The unskippable choice must offer no way back.
    EXPECT_FALSE(Scenes::FindNamed("Back"));
    Press(FirstOrbOfDeck());
    Press("ConfirmButton");
    EXPECT_EQ(DeckManager::DeckSize(), 2);

    Press("Relic 1");
    Press("ConfirmButton");
    EXPECT_EQ(OwnedRelics().size(), 1u);
    Press(RoomRig::Answer(0));
    EXPECT_EQ(LeaveThrough(RIGHT_SLOT), 2);
}

class ScenarioTest : public RoomTest {
protected:
    /// Plays the tale in the first room of a real map.
    void EnterTaleOnMap() {
        PlaceRunInterface(*this);
        MapRig map(*this);
        map.StartRun();
        map.EnterRoom();
        // The scene names have to be set before the tale is loaded, because the controller uses
        // them for what the tale leads to. AwaitScene compares against the same names.
        MapRig::Controller()->battleSceneName = "Battle";
        MapRig::Controller()->treasureScenarioName = "Treasure";
        MapRig::Controller()->textScenarioName = "TextScenario";
        MapRig::Controller()->LoadSceneFromMapData(Content::Get<MapData>("Tale"));
        Advance(1);
    }

    bool AwaitScene(std::string_view name) {
        return StepUntil([&] { return Scenes::Active()->Name() == name; }, 8);
    }
};

TEST_F(ScenarioTest, ALaterOfferCanBeLargerThanTheFirst) {
    AddTale(*this, "OfferCommonRelic, { en: More, es: Más }, { OfferRelic: [COMMON, 3] }, { en: Bye, es: Adiós }");
    Enter("Tale");
    Press("SkipRelic");
    Press(RoomRig::Answer(0));
    // Counts just the icons under the choices, where the second offer needs room for three after
    // the skipped first one.
    EXPECT_EQ(Scenes::FindNamed("Choices")->GetAllInChildren<RelicIcon>().size(), 3u);
}

TEST_F(ScenarioTest, HealthHooksHeedRelics) {
    using Hooks = Scenarios::DialogueAssetInteractions;
    // One call of a hook at 50 health: the relics held, the hook, its argument and the health
    // expected afterwards.
    struct Case {
        std::vector<RelicEffect> relics;
        void (Hooks::*hook)(float);
        float amount, health;
    };
    AddTale(*this, "{ en: Hello, es: Hola }");
    // The first relic takes 1 off a loss, so 10 costs 9 and leaves 41, while a loss of 0.5 stops
    // at 0 and does not turn into a gain. The second relic makes 5 extra maximum health 6, and
    // health rises along with it to 56. Taking 62 off a maximum of 100 leaves 38, which caps the
    // health of 50.
    for (const auto& [relics, hook, amount, health] : std::vector<Case>{
             {{}, &Hooks::DamagePlayer, 10, 40},
             {{RelicEffect::REDUCE_LOST_HEALTH}, &Hooks::DamagePlayer, 10, 41},
             {{RelicEffect::REDUCE_LOST_HEALTH}, &Hooks::DamagePlayer, 0.5f, 50},
             {{RelicEffect::INCREASE_MAX_HP_GAIN}, &Hooks::IncreaseMaxHealth, 5, 56},
             {{}, &Hooks::ReduceMaxHealth, 62, 38},
         }) {
        Enter("Tale", {.relics = relics, .health = 50});
        (*Content::Get<Hooks>("ScenarioHealth").*hook)(amount);
        EXPECT_EQ(Health(), health) << amount;
    }
}

TEST_F(ScenarioTest, ARandomExitNeedsNoShot) {
    AddTale(*this, "SetRandomNav");
    std::set<int> branches;
    // A draw may repeat, so 16 visits give each of the three exits ample chance to come up. The
    // set drops repeats and sorts, which makes the exact comparison below possible.
    for (int visit = 0; visit < 16; ++visit) {
        Enter("Tale", {.branches = 3});
        branches.insert(BranchTaken());
    }
    EXPECT_THAT(branches, testing::ElementsAre(0, 1, 2));
}

TEST_F(ScenarioTest, AFightTakesThePlaceOfTheExit) {
    AddTale(*this, "LoadEliteBattle");
    EnterTaleOnMap();
    EXPECT_TRUE(AwaitScene("Battle"));
}

TEST_F(ScenarioTest, ABossFightInAnActWithoutOneFallsBackToTheBoard) {
    AddTale(*this, "LoadRandomBossBattle");
    EnterTaleOnMap();
    // The orb shows that the scenario went on to its board instead of getting stuck without a
    // fight.
    EXPECT_TRUE(rig.AwaitOrb());
    EXPECT_EQ(TakeLogged("No ScenarioBossFightData"), 1);
}

TEST_F(ScenarioTest, ABossFightDrawsTheCurtainFromWhereItStands) {
    struct Case {
        bool shown;
        float alpha;
        float share;   // of a whole fade, until the map is asked for the fight
        float lowest;  // alpha on the way
    };
    AddTale(*this, "{ en: Hello, es: Hola }");
    // An opaque curtain needs no time. One at half alpha needs half the fade and never gets
    // lighter than 0.5. A hidden one starts from 0 whatever its alpha says, and needs the whole
    // fade.
    for (const auto& [shown, alpha, share, lowest] : std::vector<Case>{
             {true, 1, 0, 1},
             {true, 0.5f, 0.5f, 0.5f},
             {false, 1, 1, 0},
         }) {
        SCOPED_TRACE(alpha);
        Enter("Tale");
        const auto room = Scenes::Find<Tarvo::Scenarios::DialogueSystemScenario>();
        const auto curtain = RoomExit::FindCurtain();
        curtain->SetEnabled(shown);
        curtain->SetAlpha(alpha);
        room->LoadRandomBossBattle();
        float waited = 0, seen = curtain->Alpha();
        // The room was entered without a map, so the logged message marks the moment the fade is
        // over and the fight is requested. The limit of 2 ends the loop if that never happens.
        while (TakeLogged("MapController null when attempting to start Boss Battle") == 0 && waited < 2) {
            Step();
            waited += FRAME;
            seen = std::min(seen, curtain->Alpha());
        }
        // Time passes in whole frames, hence the tolerance of two.
        EXPECT_NEAR(waited, share * room->curtainFadeTime, 2 * FRAME);
        EXPECT_NEAR(seen, lowest, 0.05f);
    }
}

TEST_F(ScenarioTest, TheBombsOfItsBoardLeadToAChest) {
    AddTale(*this, "PopulateDialogueHealthVars", "BuriedLootBoard");
    EnterTaleOnMap();
    // The board has to be in play before its bombs are set off.
    ASSERT_TRUE(rig.AwaitOrb());
    SetOffEveryBomb();
    EXPECT_TRUE(Scenarios::ChestScenarioController::rareChestRequested);
    EXPECT_TRUE(AwaitScene("Treasure"));
}

TEST_F(ScenarioTest, DeathEndsTheTaleAndTheSavedRun) {
    using namespace Nubbin::Achievements;
    // The steps after the fatal one must have no effect: the heal may not bring health back above
    // 0, and the battle may not replace the losing scene.
    AddTale(*this, "{ DamagePlayer: 999 }, { HealPlayer: 5 }, LoadRandomBattle");
    EnterTaleOnMap();
    EXPECT_EQ(Health(), 0);
    EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementId::DIE_IN_TEXT_SCENARIO));
    EXPECT_FALSE(SaveManager::Instance()->HasRunSaveData());
    EXPECT_TRUE(AwaitScene("LoseScene"));
}

}  // namespace
